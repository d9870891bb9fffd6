#include "engine/TextMesh.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>

#include "engine/Fonts.h"
#include "engine/Log.h"
#include "engine/RichMarkup.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace engine {

namespace {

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
    for (const markup::Token& token : markup::Tokenize(s)) {
        if (token.kind == markup::Token::Kind::Text) {
            emit(token.text);
            continue;
        }
        const std::string tag = markup::Lower(token.text);
        Color c;
        if (tag.rfind("color=", 0) == 0 && markup::ParseColor(token.text.substr(6), c)) {
            colors.push_back(c);
        } else if (tag == "/color" && colors.size() > 1) {
            colors.pop_back();
        } else if (tag == "b") {
            ++bold;
        } else if (tag == "/b" && bold > 0) {
            --bold;
        } else {
            // not ours: shown as written
            emit("<");
            emit(token.text);
            emit(">");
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
