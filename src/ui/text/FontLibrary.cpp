#include "ui/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/Fonts.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace ui {

namespace {

constexpr const char* kRobotoDir = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct FaceKey {
    std::string file;
    int size;
    bool bold, italic;
    bool operator<(const FaceKey& o) const {
        return std::tie(file, size, bold, italic) < std::tie(o.file, o.size, o.bold, o.italic);
    }
};

struct State {
    FontLibrary::Resolver resolver;
    std::map<FaceKey, std::unique_ptr<FontFace>> faces;
    std::map<std::string, std::string> resolved;
};

State& GetState() {
    static State s;
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

FontFace::FontFace(TTF_Font* f) : font(f) {
    ascent = static_cast<float>(TTF_FontAscent(font));
    lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    height = static_cast<float>(TTF_FontHeight(font));
}

const GlyphMetrics& FontFace::Glyph(char32_t c) {
    auto it = glyphs.find(c);
    if (it != glyphs.end()) return it->second;
    GlyphMetrics m;
    int minx, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) == 0) {
        m.advance = static_cast<float>(adv);
        m.present = TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
    }
    return glyphs.emplace(c, m).first->second;
}

float FontFace::Kerning(char32_t prev, char32_t next) {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(prev), static_cast<Uint32>(next)));
}

std::string FontLibrary::DefaultResolve(const std::string& name, bool bold, bool italic) {
    std::string base = name;
    if (EndsWith(base, " SDF")) base.resize(base.size() - 4);
    if (EndsWith(base, ".ttf") || EndsWith(base, ".otf")) return base;
    auto slash = base.find_last_of('/');
    std::string leaf = slash == std::string::npos ? base : base.substr(slash + 1);
    if (leaf.rfind("Roboto", 0) == 0) {
        // The family's own bold and italic faces look better than synthetic ones.
        std::string face = bold && italic ? "Roboto-BoldItalic" : bold ? "Roboto-Bold" : italic ? "Roboto-MediumItalic" : leaf;
        std::string file = std::string(kRobotoDir) + face + ".ttf";
        if (std::filesystem::exists(file)) return file;
        file = std::string(kRobotoDir) + leaf + ".ttf";
        if (std::filesystem::exists(file)) return file;
    }
    return bold && std::filesystem::exists(kDejaVuBold) ? std::string(kDejaVuBold) : engine::Fonts::FallbackFile();
}

void FontLibrary::UseResources(engine::Resources* resources) {
    if (!resources) return SetResolver(nullptr);
    SetResolver([resources](const std::string& name, bool bold, bool italic) {
        std::string base = name;
        if (EndsWith(base, " SDF")) base.resize(base.size() - 4);
        if (!bold && !italic) {
            if (auto f = resources->ResolveFile(base, {".ttf", ".otf"})) return f->string();
        }
        return DefaultResolve(name, bold, italic);
    });
}

void FontLibrary::SetResolver(Resolver r) {
    State& s = GetState();
    s.resolver = std::move(r);
    s.resolved.clear();
}

FontFace* FontLibrary::Get(const FontDefinition& font, float pixelSize, FontStyle style) {
    State& s = GetState();
    const bool bold = IsBold(style), italic = IsItalic(style);
    const std::string cacheName = font.path + (bold ? "|b" : "|") + (italic ? "i" : "");
    auto r = s.resolved.find(cacheName);
    std::string file;
    if (r != s.resolved.end()) {
        file = r->second;
    } else {
        file = s.resolver ? s.resolver(font.path, bold, italic) : DefaultResolve(font.path, bold, italic);
        if (file.empty()) file = engine::Fonts::FallbackFile();
        s.resolved[cacheName] = file;
    }
    int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 512);
    // A face file that already is bold or italic needs no synthetic style.
    std::string leaf = std::filesystem::path(file).filename().string();
    bool fileBold = leaf.find("Bold") != std::string::npos;
    bool fileItalic = leaf.find("Italic") != std::string::npos || leaf.find("Oblique") != std::string::npos;
    FaceKey key{file, size, bold && !fileBold, italic && !fileItalic};
    auto it = s.faces.find(key);
    if (it != s.faces.end()) return it->second.get();
    int ttfStyle = TTF_STYLE_NORMAL;
    if (key.bold) ttfStyle |= TTF_STYLE_BOLD;
    if (key.italic) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_Font* f = engine::Fonts::Open(file, size, ttfStyle);
    if (!f) {
        engine::Log::Error("ui: no font could be opened");
        s.faces[key] = nullptr;
        return nullptr;
    }
    auto face = std::make_unique<FontFace>(f);
    FontFace* raw = face.get();
    s.faces[key] = std::move(face);
    return raw;
}

void FontLibrary::Shutdown() { GetState().faces.clear(); }

}  // namespace ui
