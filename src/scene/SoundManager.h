#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class AudioMixer;
struct AudioMixerGroup;
class SettingsStore;
}  // namespace engine

namespace scene {

// The audio settings service: owns the mixer, applies the saved volumes and converts the settings sliders'
// linear volumes to decibels.
class SoundManager : public engine::Component {
public:
    static constexpr const char* MASTER_VOLUME = "MasterVolume";
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* SFX_VOLUME = "SFXVolume";
    static constexpr float kMinVolume = 0.0001f;

    static inline SoundManager* Instance = nullptr;
    // Set in the scene; the service makes the default mixer when none is given.
    std::shared_ptr<engine::AudioMixer> audioMixer;
    // Opens the audio device when the service wakes (SDL's dummy driver in tests).
    bool openDevice = true;

    void SetMasterVolume(float linear) { SetVolume(MASTER_VOLUME, linear); }
    void SetMusicVolume(float linear) { SetVolume(MUSIC_VOLUME, linear); }
    void SetSfxVolume(float linear) { SetVolume(SFX_VOLUME, linear); }
    float GetMasterVolume() const { return GetVolume(MASTER_VOLUME); }
    float GetMusicVolume() const { return GetVolume(MUSIC_VOLUME); }
    float GetSfxVolume() const { return GetVolume(SFX_VOLUME); }

    engine::AudioMixerGroup* GetMixerGroup(std::string_view path) const;
    void ApplySavedVolumes();
    void SetVolume(const char* key, float linear);
    // The stored volume, clamped to the slider's range (1 when absent or unreadable).
    float GetVolume(const char* key) const;

    // Linear volume clamped to 0.0001 .. 1 (NaN counts as 1), and its level in decibels.
    static float ClampVolume(float linear);
    static float ToDecibels(float linear);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::SettingsStore* Store() const;
};

}  // namespace scene
