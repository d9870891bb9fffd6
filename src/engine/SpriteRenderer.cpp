#include "engine/SpriteRenderer.h"

#include <SDL.h>

#include "engine/ScaledSpriteCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
SDL_BlendMode ToSdlBlendMode(BlendMode m) { return static_cast<SDL_BlendMode>(ToSdlBlendModeValue(m)); }
}  // namespace

void SpriteRenderer::Draw(const RenderContext& ctx) {
    Color tint = material ? color * material->Tint() : color;
    if (!sprite || !sprite->texture || tint.a <= 0) return;
    SDL_Texture* tex = sprite->texture->GetSdlTexture(ctx.sdl);
    if (!tex) return;
    const Transform& t = GetTransform();
    Vec2 scale = t.LossyScale();
    Vec2 size = sprite->WorldSize();
    float w = size.x * std::abs(scale.x) * ctx.pixelsPerWorldUnit;
    float h = size.y * std::abs(scale.y) * ctx.pixelsPerWorldUnit;
    if (w <= 0 || h <= 0) return;
    bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    // pivot in screen pixels from the destination's top-left corner
    float px = (fx ? 1 - sprite->pivot.x : sprite->pivot.x) * w;
    float py = (1 - (fy ? 1 - sprite->pivot.y : sprite->pivot.y)) * h;
    Vec2 at = ctx.WorldToScreen(t.Position());
    SDL_FRect dst{at.x - px, at.y - py, w, h};
    // off-screen sprites cost nothing: the reach of any corner from the pivot bounds the turned sprite
    float reach = std::max(px, w - px) + std::max(py, h - py);
    if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > ctx.screenWidth || at.y - reach > ctx.screenHeight) return;
    SDL_Rect src{static_cast<int>(sprite->rect.x), static_cast<int>(sprite->rect.y), static_cast<int>(sprite->rect.width),
                 static_cast<int>(sprite->rect.height)};
    SDL_FPoint center{px, py};
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(Clamp01(tint.r) * 255), static_cast<Uint8>(Clamp01(tint.g) * 255),
                           static_cast<Uint8>(Clamp01(tint.b) * 255));
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(Clamp01(tint.a) * 255));
    SDL_SetTextureBlendMode(tex, ToSdlBlendMode(material ? material->blendMode : BlendMode::Alpha));
    int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    float angle = t.Rotation();
    if (flip == 0 && angle == 0) {
        // software drawing: a sprite resampled once to its drawn size goes through the fast unscaled copy
        int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
        if ((iw != src.w || ih != src.h) && ScaledSpriteCache::Wanted(ctx.sdl))
            if (SDL_Texture* scaled = ScaledSpriteCache::Get(ctx.sdl, *sprite, iw, ih)) {
                Uint8 r, g, b, a;
                SDL_BlendMode mode;
                SDL_GetTextureColorMod(tex, &r, &g, &b);
                SDL_GetTextureAlphaMod(tex, &a);
                SDL_GetTextureBlendMode(tex, &mode);
                SDL_SetTextureColorMod(scaled, r, g, b);
                SDL_SetTextureAlphaMod(scaled, a);
                SDL_SetTextureBlendMode(scaled, mode);
                SDL_Rect at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), iw, ih};
                SDL_RenderCopy(ctx.sdl, scaled, nullptr, &at);
                return;
            }
        SDL_RenderCopyF(ctx.sdl, tex, &src, &dst);  // the plain copy skips the turn-and-flip path
        return;
    }
    // world rotation is counter-clockwise with y up; SDL turns clockwise with y down
    SDL_RenderCopyExF(ctx.sdl, tex, &src, &dst, -angle, &center, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
