#include "engine/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

Fonts::~Fonts() {
    for (auto& [k, f] : open)
        if (f) TTF_CloseFont(f);
}

std::string Fonts::FallbackFile() {
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
        if (std::filesystem::exists(p)) return p;
    return {};
}

std::string Fonts::FileFor(const std::string& name) {
    if (auto it = files.find(name); it != files.end()) return it->second;
    std::string file;
    if (resources) {
        for (const std::string& candidate : {name, "Fonts/" + name, "GUI/Fonts/" + name})
            if (auto f = resources->ResolveFile(candidate, {".ttf", ".otf"})) {
                file = f->string();
                break;
            }
    }
    if (file.empty()) file = FallbackFile();
    files[name] = file;
    return file;
}

TTF_Font* Fonts::Get(const std::string& name, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > 512) pixelSize = 512;
    auto key = std::make_pair(name, pixelSize);
    if (auto it = open.find(key); it != open.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font engine: ") + TTF_GetError());
        return open[key] = nullptr;
    }
    std::string file = FileFor(name);
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) Log::Warning("Font not available: " + name);
    return open[key] = f;
}

}  // namespace engine
