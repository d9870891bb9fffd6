#include "engine/FogRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/PixelBlend.h"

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

namespace {
// Fog opacity at distance d from the centre of the clearing.
float CoverAtDistance(float d, float radius, float fade) {
    if (fade <= 0) return d < radius ? 0.0f : 1.0f;
    float t = Clamp01((d - radius) / fade);
    return t * t * (3 - 2 * t);
}
}  // namespace

float FogRenderer::CoverAt(Vec2 world) const {
    if (!material) return 1;
    Vec4 p = material->GetVector(kPlayerPosition);
    return CoverAtDistance(Vec2::Distance(world, {p.x, p.y}), Radius(), Fade());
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
            Uint32 a = U8(tint.a * CoverAtDistance(std::sqrt(wx * wx + wy * wy), radius, fade));
            px[y * (s->pitch / 4) + x] = (a << 24) | (Uint32(U8(tint.r)) << 16) | (Uint32(U8(tint.g)) << 8) | U8(tint.b);
        }
    hole = std::make_unique<Texture>(s, "fog hole");
    return hole.get();
}

const std::vector<std::uint8_t>& FogRenderer::HoleMask(int side, float ppu, float alpha) {
    float radius = Radius(), fade = Fade();
    if (side == maskSide && ppu == maskPixelsPerUnit && alpha == maskAlpha && radius == maskRadius && fade == maskFade)
        return mask;
    maskSide = side;
    maskPixelsPerUnit = ppu;
    maskAlpha = alpha;
    maskRadius = radius;
    maskFade = fade;
    mask.assign(static_cast<std::size_t>(side) * side * 4, 0);
    const float centre = side * 0.5f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // pixel centre in world units from the circle's centre
            float wx = (x + 0.5f - centre) / ppu, wy = (y + 0.5f - centre) / ppu;
            std::uint8_t a = U8(alpha * CoverAtDistance(std::sqrt(wx * wx + wy * wy), radius, fade));
            std::fill_n(mask.begin() + (static_cast<std::size_t>(y) * side + x) * 4, 4, a);
        }
    return mask;
}

bool FogRenderer::AreaInView(const RenderContext& ctx, Area& a) const {
    const Transform& t = GetTransform();
    Vec2 scale = t.LossyScale();
    float w = Size().x * std::abs(scale.x), h = Size().y * std::abs(scale.y);
    if (w <= 0 || h <= 0) return false;
    Vec2 c = t.Position();
    float ppu = ctx.pixelsPerWorldUnit;
    a.x0 = std::max(c.x - w / 2, ctx.cameraPosition.x - ctx.screenWidth * 0.5f / ppu);
    a.x1 = std::min(c.x + w / 2, ctx.cameraPosition.x + ctx.screenWidth * 0.5f / ppu);
    a.y0 = std::max(c.y - h / 2, ctx.cameraPosition.y - ctx.screenHeight * 0.5f / ppu);
    a.y1 = std::min(c.y + h / 2, ctx.cameraPosition.y + ctx.screenHeight * 0.5f / ppu);
    return a.x0 < a.x1 && a.y0 < a.y1;
}

bool FogRenderer::DrawIntoFrame(const RenderContext& ctx, Color tint, const Area& area) {
    SDL_Surface* frame = ctx.frame;
    if (material && material->blendMode != BlendMode::Alpha) return false;
    std::uint8_t colour[4];
    if (!PixelBlend::ColourBytes(*frame, U8(tint.r), U8(tint.g), U8(tint.b), colour)) return false;
    const std::uint8_t alpha = U8(tint.a);
    // the fogged area in whole frame pixels
    Vec2 tl = ctx.WorldToScreen({area.x0, area.y1}), br = ctx.WorldToScreen({area.x1, area.y0});
    const int fx0 = std::clamp(static_cast<int>(std::lround(tl.x)), 0, frame->w);
    const int fx1 = std::clamp(static_cast<int>(std::lround(br.x)), 0, frame->w);
    const int fy0 = std::clamp(static_cast<int>(std::lround(tl.y)), 0, frame->h);
    const int fy1 = std::clamp(static_cast<int>(std::lround(br.y)), 0, frame->h);
    if (fx0 >= fx1 || fy0 >= fy1) return true;

    // the clearing's square, placed on whole pixels around the centre
    int side = 0, hx = 0, hy = 0;
    const std::uint8_t* holeMask = nullptr;
    if (material) {
        Vec4 p = material->GetVector(kPlayerPosition);
        float half = Radius() + std::max(Fade(), 0.0f);
        side = static_cast<int>(std::ceil(2 * half * ctx.pixelsPerWorldUnit));
        if (side > 0 && side <= 4 * std::max(frame->w, frame->h)) {
            Vec2 centre = ctx.WorldToScreen({p.x, p.y});
            hx = static_cast<int>(std::lround(centre.x - side * 0.5f));
            hy = static_cast<int>(std::lround(centre.y - side * 0.5f));
            holeMask = HoleMask(side, ctx.pixelsPerWorldUnit, tint.a).data();
        } else if (side > 0) {
            return false;  // zoomed in too far for a mask: the GPU path copes with a scaled gradient
        }
    }
    SDL_RenderFlush(ctx.sdl);
    if (SDL_MUSTLOCK(frame) && SDL_LockSurface(frame) != 0) return false;
    auto* pixels = static_cast<std::uint8_t*>(frame->pixels);
    for (int y = fy0; y < fy1; ++y) {
        std::uint8_t* row = pixels + static_cast<std::size_t>(y) * frame->pitch;
        const int my = y - hy;
        if (!holeMask || my < 0 || my >= side) {
            PixelBlend::Fill(row + 4 * fx0, fx1 - fx0, colour, alpha);
            continue;
        }
        const int mx0 = std::clamp(hx, fx0, fx1), mx1 = std::clamp(hx + side, fx0, fx1);
        PixelBlend::Fill(row + 4 * fx0, mx0 - fx0, colour, alpha);
        if (mx1 > mx0)
            PixelBlend::Mask(row + 4 * mx0, holeMask + (static_cast<std::size_t>(my) * side + (mx0 - hx)) * 4,
                             mx1 - mx0, colour);
        PixelBlend::Fill(row + 4 * mx1, fx1 - mx1, colour, alpha);
    }
    if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
    return true;
}

void FogRenderer::Draw(const RenderContext& ctx) {
    Color tint = material ? color * material->Tint() : color;
    if (tint.a <= 0) return;
    Area area;
    if (!AreaInView(ctx, area)) return;
    if (ctx.frame && DrawIntoFrame(ctx, tint, area)) return;
    const float x0 = area.x0, x1 = area.x1, y0 = area.y0, y1 = area.y1;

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
