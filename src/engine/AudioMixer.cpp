#include "engine/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"
#include "engine/Log.h"

namespace engine {

namespace {
AudioMixer* activeMixer = nullptr;
bool deviceOpen = false;
constexpr int kChannels = 32;
}  // namespace

AudioMixer::AudioMixer() {
    AudioMixerGroup& master = AddGroup("Master", nullptr, "MasterVolume");
    AddGroup("Music", &master, "MusicVolume");
    AddGroup("SFX", &master, "SFXVolume");
}

AudioMixer::~AudioMixer() {
    if (activeMixer == this) activeMixer = nullptr;
    CloseDevice();
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent, std::string volumeParameter) {
    AudioMixerGroup g;
    g.path = parent ? parent->path + "/" + name : name;
    g.name = std::move(name);
    g.parent = parent;
    g.volumeParameter = std::move(volumeParameter);
    if (!g.volumeParameter.empty()) parameters.emplace(g.volumeParameter, 0.0f);
    groups.push_back(std::move(g));
    return groups.back();
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = parameters.find(parameter);
    if (it == parameters.end() || std::isnan(decibels)) return false;
    it->second = decibels;
    ApplyChannelVolumes();
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto it = parameters.find(parameter);
    if (it == parameters.end()) return false;
    decibels = it->second;
    return true;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view path) {
    if (path.empty()) return nullptr;
    for (auto& g : groups) {
        std::string_view p = g.path;
        if (p == path) return &g;
        if (p.size() > path.size() && p.ends_with(path) && p[p.size() - path.size() - 1] == '/') return &g;
    }
    return nullptr;
}

float AudioMixer::DecibelsToLinear(float decibels) {
    if (decibels <= -80.0f) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::Gain(const AudioMixerGroup* group) const {
    float gain = 1;
    for (const AudioMixerGroup* g = group; g; g = g->parent) {
        if (g->volumeParameter.empty()) continue;
        auto it = parameters.find(g->volumeParameter);
        if (it != parameters.end()) gain *= DecibelsToLinear(it->second);
    }
    return gain;
}

bool AudioMixer::OpenDevice() {
    if (deviceOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no device, sounds are silent (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("Audio: device failed to open, sounds are silent (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    deviceOpen = true;
    ownsDevice = true;
    return true;
}

void AudioMixer::CloseDevice() {
    if (!ownsDevice) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // chunks belong to the closed device
    AudioClip::ClearCache();
    deviceOpen = false;
    ownsDevice = false;
    channelGroups.clear();
    channelVolumes.clear();
}

bool AudioMixer::DeviceOpen() { return deviceOpen; }

int AudioMixer::PlayOneShot(AudioClip& clip, const AudioMixerGroup* group, float volume) {
    ++playCount;
    if (!deviceOpen) return -1;
    Mix_Chunk* chunk = clip.Chunk();
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return -1;
    channelGroups[channel] = group;
    channelVolumes[channel] = volume;
    Mix_Volume(channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * std::clamp(volume * Gain(group), 0.0f, 1.0f))));
    return channel;
}

void AudioMixer::ApplyChannelVolumes() {
    if (!deviceOpen) return;
    for (auto& [channel, group] : channelGroups) {
        if (!Mix_Playing(channel)) continue;
        float v = std::clamp(channelVolumes[channel] * Gain(group), 0.0f, 1.0f);
        Mix_Volume(channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * v)));
    }
}

AudioMixer* AudioMixer::Active() { return activeMixer; }
void AudioMixer::SetActive(AudioMixer* mixer) { activeMixer = mixer; }

}  // namespace engine
