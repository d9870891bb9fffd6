#include "engine/AudioSource.h"

#include <SDL_mixer.h>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"

namespace engine {

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot) {
    if (!oneShot) return;
    ++plays;
    playing = oneShot;
    AudioMixer* mixer = AudioMixer::Active();
    channel = mixer ? mixer->PlayOneShot(*oneShot, outputAudioMixerGroup, volume) : -1;
}

void AudioSource::Play() { PlayOneShot(clip); }

bool AudioSource::IsPlaying() const {
    if (channel < 0 || !playing || !AudioMixer::DeviceOpen()) return false;
    // the channel may have moved on to another source's clip
    return Mix_Playing(channel) && Mix_GetChunk(channel) == playing->Chunk();
}

void AudioSource::OnDestroy() {
    if (IsPlaying()) Mix_HaltChannel(channel);
    channel = -1;
}

}  // namespace engine
