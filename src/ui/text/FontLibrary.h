#pragma once
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "ui/StyleEnums.h"
#include "ui/StyleTypes.h"

typedef struct _TTF_Font TTF_Font;

namespace engine { class Resources; }

namespace ui {

// Advance and kerning data of one glyph, cached so measuring text does not call into the font engine.
struct GlyphMetrics {
    float advance = 0;
    bool present = false;
};

// An open font at one pixel size and style (the engine's open fonts own it), with its metrics cache.
class FontFace {
public:
    explicit FontFace(TTF_Font* font);
    TTF_Font* Font() const { return font; }
    float Ascent() const { return ascent; }
    float LineHeight() const { return lineHeight; }
    float Height() const { return height; }
    const GlyphMetrics& Glyph(char32_t c);
    float Kerning(char32_t prev, char32_t next);

private:
    TTF_Font* font;
    float ascent = 0, lineHeight = 0, height = 0;
    std::unordered_map<char32_t, GlyphMetrics> glyphs;
};

// Fonts by name or resource path and pixel size. Names resolve to files through a resolver: by default
// "Roboto-Medium" (any path ending in it, like "GUI/Fonts/Roboto-Medium SDF") is the system Roboto, a .ttf
// path is used as it is, and everything else falls back to DejaVu Sans.
class FontLibrary {
public:
    using Resolver = std::function<std::string(const std::string& name, bool bold, bool italic)>;

    // Main thread only; the faces live until Shutdown.
    static FontFace* Get(const FontDefinition& font, float pixelSize, FontStyle style);
    static void SetResolver(Resolver r);
    // Font files from the app's resources first (the name, with " SDF" dropped, as a .ttf or .otf path),
    // then the default resolution.
    static void UseResources(engine::Resources* resources);
    static std::string DefaultResolve(const std::string& name, bool bold, bool italic);
    // Forgets the faces and their metrics (the fonts stay open in the engine's cache).
    static void Shutdown();
};

}  // namespace ui
