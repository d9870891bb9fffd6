#include "engine/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {
struct OpenFonts {
    std::map<std::pair<std::string, int>, TTF_Font*> byKey;
    ~OpenFonts() {
        for (auto& [k, f] : byKey)
            if (f) TTF_CloseFont(f);
    }
};

std::string FileFor(Resources* resources, const std::string& name) {
    if (resources)
        for (const std::string& candidate : {name, "Fonts/" + name, "GUI/Fonts/" + name})
            if (auto f = resources->ResolveFile(candidate, {".ttf", ".otf"})) return f->string();
    return Fonts::FallbackFile();
}
}  // namespace

std::string Fonts::FallbackFile() {
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
        if (std::filesystem::exists(p)) return p;
    return {};
}

TTF_Font* Fonts::Get(Resources* resources, const std::string& name, int pixelSize) {
    static OpenFonts fonts;
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > 512) pixelSize = 512;
    std::string file = FileFor(resources, name);
    if (file.empty()) return nullptr;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = fonts.byKey.find(key); it != fonts.byKey.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font engine: ") + TTF_GetError());
        return fonts.byKey[key] = nullptr;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) Log::Warning("Font not available: " + name);
    return fonts.byKey[key] = f;
}

}  // namespace engine
