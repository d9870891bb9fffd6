#include "engine/TiledSpriteRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Texture* TiledSpriteRenderer::OpaqueTile(const RenderContext& ctx, Color tint) {
    const auto& s = GetSprite();
    if (!baked || bakedFrom != s.get() || !(bakedTint == tint)) {
        baked.reset();
        bakedFrom = s.get();
        bakedTint = tint;
        SDL_Surface* from = s->texture->Surface();
        if (!from) return nullptr;
        SDL_Rect r{static_cast<int>(s->rect.x), static_cast<int>(s->rect.y), static_cast<int>(s->rect.width),
                   static_cast<int>(s->rect.height)};
        SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!copy) return nullptr;
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(from, &r, copy, nullptr);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        auto* px = static_cast<Uint32*>(copy->pixels);
        const Uint32 mr = static_cast<Uint32>(Clamp01(tint.r) * 255), mg = static_cast<Uint32>(Clamp01(tint.g) * 255),
                     mb = static_cast<Uint32>(Clamp01(tint.b) * 255);
        for (int y = 0; y < copy->h; ++y)
            for (int x = 0; x < copy->w; ++x) {
                Uint32& p = px[y * (copy->pitch / 4) + x];
                Uint32 cr = ((p >> 16) & 255) * mr / 255, cg = ((p >> 8) & 255) * mg / 255, cb = (p & 255) * mb / 255;
                p = 0xff000000u | (cr << 16) | (cg << 8) | cb;
            }
        baked = std::make_unique<Texture>(copy, s->name + " (tinted)");
    }
    SDL_Texture* tex = baked->GetSdlTexture(ctx.sdl);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    return tex;
}

void TiledSpriteRenderer::Draw(const RenderContext& ctx) {
    const auto& s = GetSprite();
    Color tint = material ? color * material->Tint() : color;
    if (!s || !s->texture || tint.a <= 0) return;
    SDL_Texture* tex = s->texture->GetSdlTexture(ctx.sdl);
    if (!tex) return;
    const Transform& t = GetTransform();
    Vec2 scale = t.LossyScale();
    float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
    if (w <= 0 || h <= 0) return;
    Vec2 centre = t.Position();
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(Clamp01(tint.r) * 255), static_cast<Uint8>(Clamp01(tint.g) * 255),
                           static_cast<Uint8>(Clamp01(tint.b) * 255));
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(Clamp01(tint.a) * 255));
    SDL_SetTextureBlendMode(tex, static_cast<SDL_BlendMode>(ToSdlBlendModeValue(material ? material->blendMode : BlendMode::Alpha)));
    SDL_Rect src{static_cast<int>(s->rect.x), static_cast<int>(s->rect.y), static_cast<int>(s->rect.width),
                 static_cast<int>(s->rect.height)};
    if (drawMode == DrawMode::Tile && tint.a >= 1 && (!material || material->blendMode == BlendMode::Alpha))
        if (SDL_Texture* opaque = OpaqueTile(ctx, tint)) {
            tex = opaque;
            src = {0, 0, src.w, src.h};
        }
    float ppu = ctx.pixelsPerWorldUnit;
    auto put = [&](float x0, float y0, float x1, float y1, const SDL_Rect& from) {
        Vec2 a = ctx.WorldToScreen({x0, y1});
        Vec2 b = ctx.WorldToScreen({x1, y0});
        SDL_FRect dst{a.x, a.y, b.x - a.x, b.y - a.y};
        if (dst.w > 0 && dst.h > 0) SDL_RenderCopyF(ctx.sdl, tex, &from, &dst);
    };
    float left = centre.x - w / 2, bottom = centre.y - h / 2;
    if (drawMode == DrawMode::Stretch) {
        put(left, bottom, left + w, bottom + h, src);
        return;
    }
    Vec2 tile = s->WorldSize();
    if (tile.x <= 0 || tile.y <= 0) return;
    // only the tiles inside the view, and never more than a screenful of them
    float viewHalfW = ctx.screenWidth * 0.5f / ppu, viewHalfH = ctx.screenHeight * 0.5f / ppu;
    float vx0 = std::max(left, ctx.cameraPosition.x - viewHalfW), vx1 = std::min(left + w, ctx.cameraPosition.x + viewHalfW);
    float vy0 = std::max(bottom, ctx.cameraPosition.y - viewHalfH), vy1 = std::min(bottom + h, ctx.cameraPosition.y + viewHalfH);
    if (vx0 >= vx1 || vy0 >= vy1) return;
    int i0 = static_cast<int>(std::floor((vx0 - left) / tile.x)), i1 = static_cast<int>(std::ceil((vx1 - left) / tile.x));
    int j0 = static_cast<int>(std::floor((vy0 - bottom) / tile.y)), j1 = static_cast<int>(std::ceil((vy1 - bottom) / tile.y));
    if (static_cast<long long>(i1 - i0) * (j1 - j0) > 4096) {
        put(left, bottom, left + w, bottom + h, src);
        return;
    }
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
            float x0 = left + i * tile.x, y0 = bottom + j * tile.y;
            float x1 = std::min(x0 + tile.x, left + w), y1 = std::min(y0 + tile.y, bottom + h);
            // a cut tile at the far edges shows the matching part of the sprite
            SDL_Rect from = src;
            from.w = std::max(1, static_cast<int>(src.w * (x1 - x0) / tile.x));
            int hPix = std::max(1, static_cast<int>(src.h * (y1 - y0) / tile.y));
            from.y = src.y + src.h - hPix;
            from.h = hPix;
            put(x0, y0, x1, y1, from);
        }
}

}  // namespace engine
