#include "engine/FogRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Uint8 U8(float v) { return static_cast<Uint8>(Clamp01(v) * 255 + 0.5f); }
}  // namespace

float FogRenderer::Radius() const {
    return material && material->HasProperty(kClearRadius) ? material->GetFloat(kClearRadius) : 3.0f;
}

float FogRenderer::Fade() const {
    return material && material->HasProperty(kFadeWidth) ? material->GetFloat(kFadeWidth) : 1.0f;
}

float FogRenderer::CoverAt(Vec2 world) const {
    if (!material) return 1;
    Vec4 p = material->GetVector(kPlayerPosition);
    float radius = Radius(), fade = Fade();
    float d = Vec2::Distance(world, {p.x, p.y});
    if (fade <= 0) return d < radius ? 0.0f : 1.0f;
    float t = Clamp01((d - radius) / fade);
    return t * t * (3 - 2 * t);
}

Texture* FogRenderer::Hole(Color tint) {
    float radius = Radius(), fade = Fade();
    if (hole && holeTint == tint && holeRadius == radius && holeFade == fade) return hole.get();
    holeTint = tint;
    holeRadius = radius;
    holeFade = fade;
    hole.reset();
    const int n = kHoleTexels;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    float half = std::max(radius + std::max(fade, 0.0f), 0.01f);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // texel centre in world units from the circle's centre
            float wx = ((x + 0.5f) / n * 2 - 1) * half, wy = ((y + 0.5f) / n * 2 - 1) * half;
            float d = std::sqrt(wx * wx + wy * wy);
            float cover = fade <= 0 ? (d < radius ? 0.0f : 1.0f) : Clamp01((d - radius) / fade);
            if (fade > 0) cover = cover * cover * (3 - 2 * cover);
            Uint32 a = U8(tint.a * cover);
            px[y * (s->pitch / 4) + x] = (a << 24) | (Uint32(U8(tint.r)) << 16) | (Uint32(U8(tint.g)) << 8) | U8(tint.b);
        }
    hole = std::make_unique<Texture>(s, "fog hole");
    return hole.get();
}

void FogRenderer::Draw(const RenderContext& ctx) {
    Color tint = material ? color * material->Tint() : color;
    if (tint.a <= 0) return;
    const Transform& t = GetTransform();
    Vec2 scale = t.LossyScale();
    float w = Size().x * std::abs(scale.x), h = Size().y * std::abs(scale.y);
    if (w <= 0 || h <= 0) return;
    Vec2 c = t.Position();
    float ppu = ctx.pixelsPerWorldUnit;
    // the fogged area in view, in world units
    float x0 = std::max(c.x - w / 2, ctx.cameraPosition.x - ctx.screenWidth * 0.5f / ppu);
    float x1 = std::min(c.x + w / 2, ctx.cameraPosition.x + ctx.screenWidth * 0.5f / ppu);
    float y0 = std::max(c.y - h / 2, ctx.cameraPosition.y - ctx.screenHeight * 0.5f / ppu);
    float y1 = std::min(c.y + h / 2, ctx.cameraPosition.y + ctx.screenHeight * 0.5f / ppu);
    if (x0 >= x1 || y0 >= y1) return;

    SDL_BlendMode blend = static_cast<SDL_BlendMode>(ToSdlBlendModeValue(material ? material->blendMode : BlendMode::Alpha));
    SDL_SetRenderDrawBlendMode(ctx.sdl, blend);
    SDL_SetRenderDrawColor(ctx.sdl, U8(tint.r), U8(tint.g), U8(tint.b), U8(tint.a));
    auto fill = [&](float ax, float ay, float bx, float by) {
        if (bx <= ax || by <= ay) return;
        Vec2 tl = ctx.WorldToScreen({ax, by}), br = ctx.WorldToScreen({bx, ay});
        SDL_FRect r{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
        SDL_RenderFillRectF(ctx.sdl, &r);
    };

    Vec4 p = material ? material->GetVector(kPlayerPosition) : Vec4{};
    float half = Radius() + std::max(Fade(), 0.0f);
    float hx0 = std::clamp(p.x - half, x0, x1), hx1 = std::clamp(p.x + half, x0, x1);
    float hy0 = std::clamp(p.y - half, y0, y1), hy1 = std::clamp(p.y + half, y0, y1);
    Texture* holeTexture = (material && half > 0 && hx0 < hx1 && hy0 < hy1) ? Hole(tint) : nullptr;
    if (!holeTexture) {
        fill(x0, y0, x1, y1);
        return;
    }
    fill(x0, y0, x1, hy0);    // below the clearing, full width
    fill(x0, hy1, x1, y1);    // above it
    fill(x0, hy0, hx0, hy1);  // left of it
    fill(hx1, hy0, x1, hy1);  // right of it
    SDL_Texture* tex = holeTexture->GetSdlTexture(ctx.sdl);
    if (!tex) return;
    SDL_SetTextureBlendMode(tex, blend);
    // the part of the gradient square inside the fogged area
    const float n = kHoleTexels, span = 2 * half;
    SDL_FRect src{(hx0 - (p.x - half)) / span * n, ((p.y + half) - hy1) / span * n, (hx1 - hx0) / span * n,
                  (hy1 - hy0) / span * n};
    SDL_Rect srci{static_cast<int>(std::floor(src.x)), static_cast<int>(std::floor(src.y)),
                  std::max(1, static_cast<int>(std::ceil(src.w))), std::max(1, static_cast<int>(std::ceil(src.h)))};
    Vec2 tl = ctx.WorldToScreen({hx0, hy1}), br = ctx.WorldToScreen({hx1, hy0});
    SDL_FRect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    SDL_RenderCopyF(ctx.sdl, tex, &srci, &dst);
}

}  // namespace engine
