#include "hud/AssaultButton.h"

#include "hud/ActionButtonKit.h"
#include "hud/LocalShip.h"
#include "hud/WhileAlive.h"
#include "scene/MapEntity.h"
#include "ui/ElementScheduler.h"
#include "ui/controls/Button.h"
#include "world/ActionsNetwork.h"

namespace hud {

void AssaultButtonState::Poll() {
    scene::MapEntity* ship = LocalShip::Through(owner->actionsNetwork);
    scene::MapEntity* target = ship ? ship->currentSelectedTarget.Get() : nullptr;
    button->SetEnabled(target && target->isHeavyDamaged && !target->hasRippleEffect &&
                       scene::MapEntity::IsWithinRange(ship->GetTransform().Position(),
                                                       target->GetTransform().Position(), AssaultButton::kRange));
}

void AssaultButtonState::OnClicked() {
    button->SetEnabled(false);
    if (world::ActionsNetwork* actions = owner->actionsNetwork.Get()) actions->Assault();
}

void AssaultButton::ResetState() { button = {}; }

void AssaultButton::Awake() {
    button = ActionButtonKit::Create(ActionButtonKit::Icon("gui_icons_assault"), "ASSAULT", ActionButtonKit::IconSize::Kit);
    state = std::make_unique<AssaultButtonState>(AssaultButtonState{this, button.button});
    // the button may outlive the unit
    button.button->AddClickHandler(WhileAlive(this, [](AssaultButton& unit) { unit.state->OnClicked(); }));
    state->Poll();
    button.button->Schedule().Execute(WhileAlive(this, [](AssaultButton& unit) { unit.state->Poll(); }))->Every(kPollMs);
}

}  // namespace hud
