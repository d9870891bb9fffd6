#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

// One group of the mixer: its volume is the product of its own parameter's gain and its parents' gains.
struct AudioMixerGroup {
    std::string name;
    std::string path;  // "Master/SFX"
    AudioMixerGroup* parent = nullptr;
    std::string volumeParameter;  // exposed decibel parameter, or empty
};

// The audio mixer on SDL_mixer: groups with exposed decibel parameters and one-shot playback. Without an
// audio device (no SDL audio, or a device that fails to open) it runs as a null backend: plays are counted
// and nothing is heard. Tests and headless runs use SDL's dummy audio driver.
class AudioMixer {
public:
    // The default mixer: "Master" ("MasterVolume") with "Music" ("MusicVolume") and "SFX" ("SFXVolume").
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent, std::string volumeParameter);

    // Exposed parameters in decibels; false for an unknown name. Values below -80 dB are silence.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // First group whose path is the text or ends with "/" + text; none otherwise.
    AudioMixerGroup* FindGroup(std::string_view path);
    // Linear gain of a group, parents included (1 for none).
    float Gain(const AudioMixerGroup* group) const;

    // Opens the device (SDL audio and SDL_mixer); false leaves the null backend.
    bool OpenDevice();
    void CloseDevice();
    static bool DeviceOpen();

    // Plays a clip once on a free channel. Returns the channel, or -1 when nothing plays (null backend,
    // no free channel, undecodable clip). Every request is counted.
    int PlayOneShot(AudioClip& clip, const AudioMixerGroup* group, float volume);
    long long PlayCount() const { return playCount; }

    // The mixer that audio sources play through; set by whoever owns it.
    static AudioMixer* Active();
    static void SetActive(AudioMixer* mixer);

    static float DecibelsToLinear(float decibels);

private:
    void ApplyChannelVolumes();

    std::deque<AudioMixerGroup> groups;
    std::map<std::string, float, std::less<>> parameters;
    std::map<int, const AudioMixerGroup*> channelGroups;
    std::map<int, float> channelVolumes;
    long long playCount = 0;
    bool ownsDevice = false;
};

}  // namespace engine
