#include "engine/TextMesh.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>

#include "engine/Fonts.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};
constexpr NamedColor kNamedColors[] = {
    {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},       {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.5f, 0, 1}},   {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}


SDL_Color ToSdl(Color c) {
    return {static_cast<Uint8>(Clamp01(c.r) * 255 + 0.5f), static_cast<Uint8>(Clamp01(c.g) * 255 + 0.5f),
            static_cast<Uint8>(Clamp01(c.b) * 255 + 0.5f), static_cast<Uint8>(Clamp01(c.a) * 255 + 0.5f)};
}

// Multiplies every pixel of an ARGB8888 surface by the vertex colour and the corner gradient (bilinear
// across the line).
void BakeTint(SDL_Surface* s, const TextMesh::Tint& tint) {
    const VertexGradient g = tint.gradient ? tint.corners : VertexGradient{Color::White(), Color::White(), Color::White(), Color::White()};
    const float w = static_cast<float>(std::max(1, s->w - 1)), h = static_cast<float>(std::max(1, s->h - 1));
    auto scaled = [](Uint32 channel, float by) { return static_cast<Uint32>(static_cast<float>(channel) * Clamp01(by)); };
    for (int y = 0; y < s->h; ++y) {
        float v = y / h;
        Color left = Color::Lerp(g.topLeft, g.bottomLeft, v) * tint.color;
        Color right = Color::Lerp(g.topRight, g.bottomRight, v) * tint.color;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            if ((p >> 24) == 0) continue;
            Color c = Color::Lerp(left, right, x / w);
            row[x] = (scaled(p >> 24, c.a) << 24) | (scaled((p >> 16) & 255, c.r) << 16) |
                     (scaled((p >> 8) & 255, c.g) << 8) | scaled(p & 255, c.b);
        }
    }
}

}  // namespace

TextMesh::TextMesh() = default;
TextMesh::~TextMesh() = default;

void TextMesh::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    dirty = true;
}

std::string TextMesh::PlainText() const {
    std::string out;
    for (auto& r : ParseRichText(text, Color::White(), richText)) out += r.text;
    return out;
}

bool TextMesh::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        std::string_view h = v.substr(1);
        if (h.size() != 3 && h.size() != 6 && h.size() != 8) return false;
        for (char c : h)
            if (HexDigit(c) < 0) return false;
        auto byte = [&](std::size_t i) { return (HexDigit(h[i]) * 16 + HexDigit(h[i + 1])) / 255.0f; };
        if (h.size() == 3) {
            out = {HexDigit(h[0]) / 15.0f, HexDigit(h[1]) / 15.0f, HexDigit(h[2]) / 15.0f, 1};
        } else {
            out = {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
        }
        return true;
    }
    for (auto& n : kNamedColors)
        if (n.name == v) {
            out = n.color;
            return true;
        }
    return false;
}

std::string TextMesh::EscapeRichText(std::string_view plain) {
    // a lone "<" inside noparse cannot close it, so no markup in the text survives
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}

std::vector<TextMesh::Run> TextMesh::ParseRichText(std::string_view s, Color base, bool rich) {
    std::vector<Run> runs;
    std::vector<Color> colors{base};
    int bold = 0;
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        Color c = colors.back();
        if (!runs.empty() && runs.back().color == c && runs.back().bold == (bold > 0))
            runs.back().text += piece;
        else
            runs.push_back({std::string(piece), c, bold > 0});
    };
    if (!rich) {
        emit(s);
        return runs;
    }
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t lt = s.find('<', i);
        if (lt == std::string_view::npos) {
            emit(s.substr(i));
            break;
        }
        emit(s.substr(i, lt - i));
        std::size_t gt = s.find('>', lt + 1);
        if (gt == std::string_view::npos) {
            emit(s.substr(lt));
            break;
        }
        std::string_view tag = s.substr(lt + 1, gt - lt - 1);
        i = gt + 1;
        Color c;
        if (tag == "noparse") {
            std::size_t close = s.find("</noparse>", i);
            std::size_t stop = close == std::string_view::npos ? s.size() : close;
            emit(s.substr(i, stop - i));
            i = close == std::string_view::npos ? s.size() : close + 10;
        } else if (tag.substr(0, 6) == "color=" && ParseColor(tag.substr(6), c)) {
            colors.push_back(c);
        } else if (tag == "/color" && colors.size() > 1) {
            colors.pop_back();
        } else if (tag == "b") {
            ++bold;
        } else if (tag == "/b" && bold > 0) {
            --bold;
        } else {
            emit(s.substr(lt, gt - lt + 1));  // not ours: shown as written
        }
    }
    return runs;
}

bool TextMesh::Tint::operator==(const Tint& o) const {
    auto same = [](const VertexGradient& a, const VertexGradient& b) {
        return a.topLeft == b.topLeft && a.topRight == b.topRight && a.bottomLeft == b.bottomLeft &&
               a.bottomRight == b.bottomRight;
    };
    return color == o.color && gradient == o.gradient && (!gradient || same(corners, o.corners));
}

TextMesh::Tint TextMesh::CurrentTint() const { return {color, enableVertexGradient, colorGradient}; }

void TextMesh::Rasterize(int pixelSize) {
    texture.reset();
    rasterSize = pixelSize;
    rasterTint = CurrentTint();
    dirty = false;
    auto runs = ParseRichText(text, Color::White(), richText);
    if (runs.empty()) return;
    Resources* res = GetScene().resources;
    std::vector<SDL_Surface*> parts;
    int width = 0, height = 0;
    for (auto& r : runs) {
        TTF_Font* font = Fonts::Get(res, fontName, pixelSize);
        SDL_Surface* s = nullptr;
        if (font) {
            TTF_SetFontStyle(font, r.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            s = TTF_RenderUTF8_Blended(font, r.text.c_str(), SDL_Color{255, 255, 255, 255});
            TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
        }
        parts.push_back(s);
        if (s) {
            width += s->w;
            height = std::max(height, s->h);
        }
    }
    if (width <= 0 || height <= 0 || width > 8192) {
        for (auto* s : parts)
            if (s) SDL_FreeSurface(s);
        return;
    }
    // the frame's layout: the software renderer then copies it through its fast blending path
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (line) {
        SDL_FillRect(line, nullptr, 0);
        int x = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SDL_Surface* s = parts[i];
            if (!s) continue;
            SDL_Color c = ToSdl(runs[i].color);
            SDL_SetSurfaceColorMod(s, c.r, c.g, c.b);
            SDL_SetSurfaceAlphaMod(s, c.a);
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_Rect d{x, height - s->h, s->w, s->h};
            SDL_BlitSurface(s, nullptr, line, &d);
            x += s->w;
        }
        BakeTint(line, rasterTint);
        texture = std::make_unique<Texture>(line, "text");
    }
    for (auto* s : parts)
        if (s) SDL_FreeSurface(s);
}

void TextMesh::Draw(const RenderContext& ctx) {
    if (text.empty() || color.a <= 0) return;
    Vec2 scale = GetTransform().LossyScale();
    float linePixels = fontSize * std::abs(scale.y) * ctx.pixelsPerWorldUnit;
    if (!(linePixels >= 1)) return;
    int pixelSize = static_cast<int>(std::lround(std::min(linePixels, 160.0f)));
    if (dirty || pixelSize != rasterSize || !(rasterTint == CurrentTint())) Rasterize(pixelSize);
    if (!texture) return;
    SDL_Texture* tex = texture->GetSdlTexture(ctx.sdl);
    if (!tex) return;
    float k = linePixels / pixelSize;
    float w = texture->Width() * k * (std::abs(scale.x) / std::max(std::abs(scale.y), 1e-6f));
    float h = texture->Height() * k;
    Vec2 at = ctx.WorldToScreen(GetTransform().Position());
    if (at.x + w < 0 || at.y + h < 0 || at.x - w > ctx.screenWidth || at.y - h > ctx.screenHeight) return;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    if (std::abs(std::abs(scale.x) - std::abs(scale.y)) <= 1e-4f * std::abs(scale.y)) {
        // a uniform scale draws the raster at its own size, within half a pixel of the line height asked for:
        // whole pixels, one unscaled copy, no resampling every frame
        SDL_Rect dst{static_cast<int>(std::lround(at.x - texture->Width() * 0.5f)),
                     static_cast<int>(std::lround(at.y - texture->Height() * 0.5f)), texture->Width(), texture->Height()};
        SDL_RenderCopy(ctx.sdl, tex, nullptr, &dst);
        return;
    }
    SDL_FRect dst{at.x - w * 0.5f, at.y - h * 0.5f, w, h};
    SDL_RenderCopyF(ctx.sdl, tex, nullptr, &dst);
}

}  // namespace engine
