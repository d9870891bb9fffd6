#include "hud/StartAttackButton.h"

#include "hud/ActionButtonKit.h"
#include "hud/LocalShipReach.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "world/ActionsNetwork.h"
#include "world/PlayersNetwork.h"

namespace hud {

using uikit::UIFactory;

namespace {

// Seconds with one decimal, rounded half up, with a point whatever the device's number format.
std::string Seconds(std::int32_t ms) {
    const std::int64_t tenths = (static_cast<std::int64_t>(ms) + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::string StartAttackButton::FormatReload(std::int32_t cannonMs, std::int32_t harpoonMs) {
    if (cannonMs > 0 && harpoonMs > 0) return Seconds(cannonMs) + " | " + Seconds(harpoonMs);
    if (cannonMs > 0) return Seconds(cannonMs);
    if (harpoonMs > 0) return Seconds(harpoonMs);
    return "";
}

void StartAttackButton::ButtonState::Refresh() {
    LocalShipReach reach = LocalShipReach::From(owner->actionsNetwork.Get());
    if (!reach) return;
    scene::MapEntity& ship = *reach.ship;
    const std::int32_t cannon = ship.GetCountdownRemainingMs("cannonGun");
    const std::int32_t harpoon = ship.GetCountdownRemainingMs("harpoonGun");
    const std::string text = FormatReload(cannon, harpoon);
    ActionButtonKit::SetVisible(counter.get(), !text.empty());
    UIFactory::SetText(counter.get(), text);
    if (text.empty()) return;
    // while a reload runs the selection is applied again at every refresh
    if (!ship.targetId.empty()) reach.players->SetLocalTarget(ship, world::PlayersNetwork::Find(ship.targetId));
}

void StartAttackButton::ResetState() { button = {}; }

void StartAttackButton::Awake() {
    button = ActionButtonKit::Create(ActionButtonKit::Icon("gui_icons_start_attack"), "ATTACK", ActionButtonKit::IconSize::Kit);
    ActionButtonKit::SetVisible(button.counter.get(), true);
    // the button may outlive the unit: its handler holds a handle, never the unit itself
    button.button->AddClickHandler([self = engine::Handle<StartAttackButton>(this)] {
        if (world::ActionsNetwork* actions = self ? self->actionsNetwork.Get() : nullptr) actions->StartAttack();
    });
    state = std::make_unique<ButtonState>(ButtonState{this, button.counter});
    refreshRequested.Add(this, [this] { state->Refresh(); });
}

}  // namespace hud
