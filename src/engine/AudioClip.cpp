#include "engine/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>

#include "engine/AudioMixer.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}
std::set<std::string>& Warned() {
    static std::set<std::string> warned;
    return warned;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::string file, double lengthSeconds)
    : name(std::move(name)), file(std::move(file)), length(lengthSeconds) {}

AudioClip::~AudioClip() {
    if (chunk) Mix_FreeChunk(chunk);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file, std::string name) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return nullptr;
    SDL_FreeWAV(buffer);
    double frameBytes = static_cast<double>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    double seconds = (spec.freq > 0 && frameBytes > 0) ? bytes / frameBytes / spec.freq : 0;
    return std::make_shared<AudioClip>(std::move(name), file, seconds);
}

std::shared_ptr<AudioClip> AudioClip::Load(Resources* resources, std::string_view path) {
    if (!resources) return nullptr;
    auto file = resources->ResolveFile(path, {".wav"});
    std::shared_ptr<AudioClip> clip;
    if (file) {
        std::string key = file->string();
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        auto slash = path.find_last_of('/');
        clip = FromFile(key, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
        if (clip) cache.emplace(key, clip);
    }
    if (!clip && Warned().insert(std::string(path)).second) Log::Warning("Audio clip not found: " + std::string(path));
    return clip;
}

void AudioClip::ClearCache() {
    Cache().clear();
    Warned().clear();
}

Mix_Chunk* AudioClip::Chunk() {
    if (!AudioMixer::DeviceOpen()) return nullptr;
    if (!chunkTried) {
        chunkTried = true;
        chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) Log::Warning("Audio clip cannot be decoded: " + file);
    }
    return chunk;
}

}  // namespace engine
