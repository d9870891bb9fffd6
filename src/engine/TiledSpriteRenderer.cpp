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
        ++bakes;
    }
    SDL_Texture* tex = baked->GetSdlTexture(ctx.sdl);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    return tex;
}

Texture* TiledSpriteRenderer::Tiling(const RenderContext& ctx, Vec2 tilePx) {
    // the frame's own layout makes the copy a plain memory copy in software
    const Uint32 format = ctx.frame && ctx.frame->format->BytesPerPixel == 4 ? ctx.frame->format->format
                                                                           : Uint32{SDL_PIXELFORMAT_ARGB8888};
    if (tiling && tilingFrom == bakes && tilingTile == tilePx && tilingScreenW == ctx.screenWidth &&
        tilingScreenH == ctx.screenHeight && tilingFormat == format)
        return tiling.get();
    tiling.reset();
    tilingFrom = bakes;
    tilingTile = tilePx;
    tilingScreenW = ctx.screenWidth;
    tilingScreenH = ctx.screenHeight;
    tilingFormat = format;
    SDL_Surface* tile = baked ? baked->Surface() : nullptr;
    if (!tile || tilePx.x < 1 || tilePx.y < 1) return nullptr;
    const int w = static_cast<int>(std::ceil(ctx.screenWidth + tilePx.x)) + 1;
    const int h = static_cast<int>(std::ceil(ctx.screenHeight + tilePx.y)) + 1;
    const int columns = static_cast<int>(std::ceil(w / tilePx.x)), rows = static_cast<int>(std::ceil(h / tilePx.y));
    if (static_cast<long long>(columns) * rows > 16384) return nullptr;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (!picture) return nullptr;
    SDL_SetSurfaceBlendMode(tile, SDL_BLENDMODE_NONE);
    // rows from the bottom, as the tiled area lays them; whole-pixel edges so neighbours meet without a seam
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            int x0 = static_cast<int>(std::lround(i * tilePx.x)), x1 = static_cast<int>(std::lround((i + 1) * tilePx.x));
            int y1 = h - static_cast<int>(std::lround(j * tilePx.y)), y0 = h - static_cast<int>(std::lround((j + 1) * tilePx.y));
            SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
            SDL_BlitScaled(tile, nullptr, picture, &to);
        }
    tiling = std::make_unique<Texture>(picture, GetSprite()->name + " (tiling)");
    return tiling.get();
}

bool TiledSpriteRenderer::DrawFromTiling(const RenderContext& ctx, float left, float bottom, float w, float h, Vec2 tile) {
    const float ppu = ctx.pixelsPerWorldUnit;
    Texture* picture = Tiling(ctx, {tile.x * ppu, tile.y * ppu});
    SDL_Texture* tex = picture ? picture->GetSdlTexture(ctx.sdl) : nullptr;
    if (!tex) return false;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    // the tiled area in view, in whole screen pixels
    Vec2 a = ctx.WorldToScreen({left, bottom + h}), b = ctx.WorldToScreen({left + w, bottom});
    const int sx0 = std::max(0, static_cast<int>(std::lround(a.x))), sx1 = std::min(ctx.screenWidth, static_cast<int>(std::lround(b.x)));
    const int sy0 = std::max(0, static_cast<int>(std::lround(a.y))), sy1 = std::min(ctx.screenHeight, static_cast<int>(std::lround(b.y)));
    if (sx0 >= sx1 || sy0 >= sy1) return true;
    // the corner of the tile under the centre of the view's bottom-left pixel: the tiling's bottom-left goes
    // there (never a tile outside the area, which a pixel on its edge might round to)
    const float viewLeft = ctx.cameraPosition.x + (sx0 + 0.5f - ctx.screenWidth * 0.5f) / ppu;
    const float viewBottom = ctx.cameraPosition.y - (sy1 - 0.5f - ctx.screenHeight * 0.5f) / ppu;
    const float cornerX = left + std::max(0.0f, std::floor((viewLeft - left) / tile.x)) * tile.x;
    const float cornerY = bottom + std::max(0.0f, std::floor((viewBottom - bottom) / tile.y)) * tile.y;
    Vec2 corner = ctx.WorldToScreen({cornerX, cornerY});
    const int ox = static_cast<int>(std::lround(corner.x));
    const int oy = static_cast<int>(std::lround(corner.y)) - picture->Height();
    SDL_Rect from{sx0 - ox, sy0 - oy, sx1 - sx0, sy1 - sy0};
    if (from.x < 0 || from.y < 0 || from.x + from.w > picture->Width() || from.y + from.h > picture->Height()) return false;
    SDL_Rect to{sx0, sy0, from.w, from.h};
    SDL_RenderCopy(ctx.sdl, tex, &from, &to);
    return true;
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
    bool opaque = false;
    if (drawMode == DrawMode::Tile && tint.a >= 1 && (!material || material->blendMode == BlendMode::Alpha))
        if (SDL_Texture* baked = OpaqueTile(ctx, tint)) {
            tex = baked;
            src = {0, 0, src.w, src.h};
            opaque = true;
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
    if (opaque && DrawFromTiling(ctx, left, bottom, w, h, tile)) return;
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
