#pragma once
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class Resources;

// A sound loaded from a WAV file: its length is known without an audio device; the mixer's chunk is made on
// the first play on an open device.
class AudioClip {
public:
    AudioClip(std::string name, std::string file, double lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // "Sounds/x" from the resources (x.wav or x.ogg), cached; none (one warning per path) when missing or
    // unreadable.
    static std::shared_ptr<AudioClip> Load(Resources* resources, std::string_view path);
    // Reads a file directly; none when it is not a readable WAV.
    static std::shared_ptr<AudioClip> FromFile(const std::string& file, std::string name);
    // Forgets the loaded clips and which missing ones were already reported.
    static void ClearCache();

    const std::string& Name() const { return name; }
    double Length() const { return length; }
    // The device chunk, loaded on first use; none when the device is closed or the file cannot be decoded.
    Mix_Chunk* Chunk();

private:
    std::string name;
    std::string file;
    double length = 0;
    Mix_Chunk* chunk = nullptr;
    bool chunkTried = false;
};

}  // namespace engine
