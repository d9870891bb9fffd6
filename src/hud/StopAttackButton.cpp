#include "hud/StopAttackButton.h"

#include "hud/ActionButtonKit.h"
#include "hud/LocalShipReach.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "world/ActionsNetwork.h"

namespace hud {

void StopAttackButton::ButtonState::Refresh() {
    // no ship (before the spawn, after the death) attacks nothing
    LocalShipReach reach = LocalShipReach::From(owner->actionsNetwork.Get());
    button->SetEnabled(reach && reach.ship->isAttacking);
}

void StopAttackButton::ResetState() { button = {}; }

void StopAttackButton::Awake() {
    button = ActionButtonKit::Create(ActionButtonKit::Icon("gui_icons_stop_attack"), "STOP", ActionButtonKit::IconSize::Kit);
    // the button may outlive the unit: its handler holds a handle, never the unit itself
    button.button->AddClickHandler([self = engine::Handle<StopAttackButton>(this)] {
        if (world::ActionsNetwork* actions = self ? self->actionsNetwork.Get() : nullptr) actions->StopAttack();
    });
    state = std::make_unique<ButtonState>(ButtonState{this, button.button});
    refreshRequested.Add(this, [this] { state->Refresh(); });
    state->Refresh();
}

}  // namespace hud
