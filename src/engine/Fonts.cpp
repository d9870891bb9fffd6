#include "engine/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {
struct OpenFonts {
    std::map<std::tuple<std::string, int, int>, TTF_Font*> byKey;
    std::set<std::string> warned;
    // a file that failed to open shares the fallback's font: each font is closed once
    ~OpenFonts() {
        std::set<TTF_Font*> open;
        for (auto& [k, f] : byKey)
            if (f) open.insert(f);
        for (TTF_Font* f : open) TTF_CloseFont(f);
    }
};

OpenFonts& Cache() {
    static OpenFonts fonts;
    return fonts;
}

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

TTF_Font* Fonts::Open(const std::string& file, int pixelSize, int style) {
    OpenFonts& fonts = Cache();
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (file.empty()) return nullptr;
    auto key = std::make_tuple(file, pixelSize, style);
    if (auto it = fonts.byKey.find(key); it != fonts.byKey.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font engine: ") + TTF_GetError());
        return fonts.byKey[key] = nullptr;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        if (fonts.warned.insert(file).second) Log::Warning("Font not available, using the fallback: " + file);
        const std::string fallback = FallbackFile();
        if (fallback != file) return fonts.byKey[key] = Open(fallback, pixelSize, style);
        return fonts.byKey[key] = nullptr;
    }
    if (style) TTF_SetFontStyle(f, style);
    return fonts.byKey[key] = f;
}

TTF_Font* Fonts::Get(Resources* resources, const std::string& name, int pixelSize) {
    return Open(FileFor(resources, name), pixelSize);
}

}  // namespace engine
