#include "hud/AssaultButton.h"

#include "hud/ActionButtonKit.h"
#include "hud/LocalShipReach.h"
#include "scene/MapEntity.h"
#include "ui/ElementScheduler.h"
#include "ui/controls/Button.h"
#include "world/ActionsNetwork.h"

namespace hud {

void AssaultButtonState::Poll() {
    LocalShipReach reach = LocalShipReach::From(owner->actionsNetwork.Get());
    scene::MapEntity* target = reach ? reach.ship->currentSelectedTarget.Get() : nullptr;
    button->SetEnabled(target && target->isHeavyDamaged && !target->hasRippleEffect &&
                       scene::MapEntity::IsWithinRange(reach.ship->GetTransform().Position(),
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
    // the button may outlive the unit: its handlers hold a handle, never the unit itself
    engine::Handle<AssaultButton> self(this);
    button.button->AddClickHandler([self] {
        if (self) self->state->OnClicked();
    });
    state->Poll();
    button.button->Schedule()
        .Execute([self] {
            if (self) self->state->Poll();
        })
        ->Every(kPollMs);
}

}  // namespace hud
