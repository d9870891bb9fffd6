#include "hud/ToggleRepairButton.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "hud/ActionButtonKit.h"
#include "hud/LocalShip.h"
#include "scene/MapEntity.h"
#include "scene/SoundManager.h"
#include "ui/controls/Button.h"
#include "world/ActionsNetwork.h"

namespace hud {

using uikit::UIFactory;

void ToggleRepairButton::ButtonState::Refresh() {
    const scene::MapEntity* found = LocalShip::Through(owner->actionsNetwork);
    if (!found) return;
    const scene::MapEntity& ship = *found;
    const std::int32_t remaining = ship.GetCountdownRemainingMs("repair");
    const std::int64_t* length = ship.countdowns.Find("repair");
    setCooldown(remaining, length ? *length : 0);
    button->SetEnabled(ship.hp < ship.maxHp);
    ActionButtonKit::SetVisible(disabledMark.get(), ship.isRepairing);
    // each refresh during a repair starts the hammer again once the last stroke has ended
    engine::AudioSource* audio = owner->audioSource.Get();
    if (ship.isRepairing && audio && !audio->IsPlaying() && remaining == 0) audio->PlayOneShot(hammerSound);
}

void ToggleRepairButton::ResetState() { button = {}; }

void ToggleRepairButton::Awake() {
    button = ActionButtonKit::Create(ActionButtonKit::Icon("gui_icons_toggle_repair"), "REPAIR",
                                     ActionButtonKit::IconSize::Reduced);
    UIFactory::CooldownOverlayParts overlay = UIFactory::CreateCooldownOverlay();
    button.button->Add(overlay.overlay);
    button.button->AddClickHandler(ActionButtonKit::SendOnClick(this, &world::ActionsNetwork::ToggleRepair));
    state = std::make_unique<ButtonState>(ButtonState{this, overlay.setCooldown, button.button, button.disabledMark,
                                                      engine::AudioClip::Load(GetScene().resources, kHammerSoundPath)});
    refreshRequested.Add(this, [this] { state->Refresh(); });
}

void ToggleRepairButton::Start() {
    auto& source = Object().AddComponent<engine::AudioSource>();
    if (scene::SoundManager* sound = scene::SoundManager::Instance) source.outputAudioMixerGroup = sound->GetMixerGroup("SFX");
    audioSource = &source;
}

}  // namespace hud
