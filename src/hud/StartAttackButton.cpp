#include "hud/StartAttackButton.h"

#include "hud/ActionButtonKit.h"
#include "hud/LocalShip.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "world/ActionsNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/WebSocketConnection.h"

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
    scene::MapEntity* found = LocalShip::Through(owner->actionsNetwork);
    if (!found) return;
    scene::MapEntity& ship = *found;
    const std::int32_t cannon = ship.GetCountdownRemainingMs("cannonGun");
    const std::int32_t harpoon = ship.GetCountdownRemainingMs("harpoonGun");
    const std::string text = FormatReload(cannon, harpoon);
    ActionButtonKit::SetVisible(counter.get(), !text.empty());
    UIFactory::SetText(counter.get(), text);
    if (text.empty()) return;
    // while a reload runs the selection is applied again at every refresh
    if (ship.targetId.empty()) return;
    // the ship came through the session's registry, so both are there
    world::PlayersNetwork& players = *owner->actionsNetwork->client->playersNetwork;
    players.SetLocalTarget(ship, world::PlayersNetwork::Find(ship.targetId));
}

void StartAttackButton::ResetState() { button = {}; }

void StartAttackButton::Awake() {
    button = ActionButtonKit::Create(ActionButtonKit::Icon("gui_icons_start_attack"), "ATTACK", ActionButtonKit::IconSize::Kit);
    ActionButtonKit::SetVisible(button.counter.get(), true);
    button.button->AddClickHandler(ActionButtonKit::SendOnClick(this, &world::ActionsNetwork::StartAttack));
    state = std::make_unique<ButtonState>(ButtonState{this, button.counter});
    refreshRequested.Add(this, [this] { state->Refresh(); });
}

}  // namespace hud
