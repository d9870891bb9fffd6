#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {

class AudioClip;
struct AudioMixerGroup;

// Plays clips through the active mixer, routed into its output group.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    const AudioMixerGroup* outputAudioMixerGroup = nullptr;
    float volume = 1;

    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot);
    void Play();
    // The clip of the last play is still sounding on its channel.
    bool IsPlaying() const;
    int PlayCount() const { return plays; }

    void OnDestroy() override;

private:
    std::shared_ptr<AudioClip> playing;
    int channel = -1;
    int plays = 0;
};

}  // namespace engine
