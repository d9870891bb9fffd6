#include "scene/SoundManager.h"

#include <cmath>

#include "engine/AudioMixer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace scene {

float SoundManager::ClampVolume(float linear) {
    if (std::isnan(linear)) return 1;
    return engine::Clamp(linear, kMinVolume, 1.0f);
}

float SoundManager::ToDecibels(float linear) { return 20.0f * std::log10(ClampVolume(linear)); }

engine::SettingsStore* SoundManager::Store() const { return Object().GetScene().settings; }

void SoundManager::SetVolume(const char* key, float linear) {
    float v = ClampVolume(linear);
    if (audioMixer) audioMixer->SetFloat(key, ToDecibels(v));
    // not saved here: the store coalesces its writes, so a dragged slider costs one write, not one per step
    if (engine::SettingsStore* store = Store()) store->SetFloat(key, v);
}

float SoundManager::GetVolume(const char* key) const {
    engine::SettingsStore* store = Store();
    if (!store || !store->HasKey(key)) return 1;
    return ClampVolume(store->GetFloat(key, 1));
}

engine::AudioMixerGroup* SoundManager::GetMixerGroup(std::string_view path) const {
    return audioMixer ? audioMixer->FindGroup(path) : nullptr;
}

void SoundManager::ApplySavedVolumes() {
    SetMasterVolume(GetMasterVolume());
    SetMusicVolume(GetMusicVolume());
    SetSfxVolume(GetSfxVolume());
}

void SoundManager::Awake() {
    if (Instance && Instance != this) {
        GetScene().Destroy(&Object());
        return;
    }
    Instance = this;
    if (!audioMixer) audioMixer = std::make_shared<engine::AudioMixer>();
    if (openDevice) audioMixer->OpenDevice();
    engine::AudioMixer::SetActive(audioMixer.get());
}

void SoundManager::Start() {
    if (Instance == this) ApplySavedVolumes();
}

void SoundManager::OnDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    if (engine::AudioMixer::Active() == audioMixer.get()) engine::AudioMixer::SetActive(nullptr);
}

}  // namespace scene
