#include "hud/StopAttackButton.h"

#include "hud/ActionButtonKit.h"
#include "hud/LocalShip.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "world/ActionsNetwork.h"

namespace hud {

void StopAttackButton::ButtonState::Refresh() {
    // no ship (before the spawn, after the death) attacks nothing
    const scene::MapEntity* ship = LocalShip::Through(owner->actionsNetwork);
    button->SetEnabled(ship && ship->isAttacking);
}

void StopAttackButton::ResetState() { button = {}; }

void StopAttackButton::Awake() {
    button = ActionButtonKit::Create(ActionButtonKit::Icon("gui_icons_stop_attack"), "STOP", ActionButtonKit::IconSize::Kit);
    button.button->AddClickHandler(ActionButtonKit::SendOnClick(this, &world::ActionsNetwork::StopAttack));
    state = std::make_unique<ButtonState>(ButtonState{this, button.button});
    refreshRequested.Add(this, [this] { state->Refresh(); });
    state->Refresh();
}

}  // namespace hud
