#include "engine/FogRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

float FogRenderer::CoverAt(Vec2 world) const {
    if (!material) return 1;
    Vec4 p = material->GetVector(kPlayerPosition);
    float radius = material->HasProperty(kClearRadius) ? material->GetFloat(kClearRadius) : 3.0f;
    float fade = material->HasProperty(kFadeWidth) ? material->GetFloat(kFadeWidth) : 1.0f;
    float d = Vec2::Distance(world, {p.x, p.y});
    if (fade <= 0) return d < radius ? 0.0f : 1.0f;
    float t = Clamp01((d - radius) / fade);
    return t * t * (3 - 2 * t);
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
    float x0 = std::max(c.x - w / 2, ctx.cameraPosition.x - ctx.screenWidth * 0.5f / ppu);
    float x1 = std::min(c.x + w / 2, ctx.cameraPosition.x + ctx.screenWidth * 0.5f / ppu);
    float y0 = std::max(c.y - h / 2, ctx.cameraPosition.y - ctx.screenHeight * 0.5f / ppu);
    float y1 = std::min(c.y + h / 2, ctx.cameraPosition.y + ctx.screenHeight * 0.5f / ppu);
    if (x0 >= x1 || y0 >= y1) return;
    // cells of about half a world unit, at most 64 per side; the fog is one colour, so no texture is sampled
    const int nx = std::clamp(static_cast<int>((x1 - x0) * 2), 1, 64);
    const int ny = std::clamp(static_cast<int>((y1 - y0) * 2), 1, 64);
    auto u8 = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255); };
    std::vector<SDL_Vertex> verts;
    verts.reserve(static_cast<size_t>(nx + 1) * (ny + 1));
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            Vec2 wp{x0 + (x1 - x0) * i / nx, y0 + (y1 - y0) * j / ny};
            Vec2 sp = ctx.WorldToScreen(wp);
            SDL_Vertex v{};
            v.position = {sp.x, sp.y};
            v.color = {u8(tint.r), u8(tint.g), u8(tint.b), u8(tint.a * CoverAt(wp))};
            verts.push_back(v);
        }
    // cells with any clearing go to the triangles; the fully fogged rest is four blended rectangles around
    // them, which the software renderer fills far faster than triangles
    int ci0 = nx, ci1 = -1, cj0 = ny, cj1 = -1;
    auto clear = [&](int i, int j) { return verts[static_cast<size_t>(j) * (nx + 1) + i].color.a < u8(tint.a); };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            if (clear(i, j) || clear(i + 1, j) || clear(i, j + 1) || clear(i + 1, j + 1)) {
                ci0 = std::min(ci0, i), ci1 = std::max(ci1, i), cj0 = std::min(cj0, j), cj1 = std::max(cj1, j);
            }
    std::vector<int> idx;
    for (int j = cj0; j <= cj1; ++j)
        for (int i = ci0; i <= ci1; ++i) {
            int a = j * (nx + 1) + i, b = a + 1, d = a + nx + 1, e = d + 1;
            idx.insert(idx.end(), {a, b, e, a, e, d});
        }
    SDL_SetRenderDrawBlendMode(ctx.sdl, static_cast<SDL_BlendMode>(ToSdlBlendModeValue(material ? material->blendMode : BlendMode::Alpha)));
    if (!idx.empty())
        SDL_RenderGeometry(ctx.sdl, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
    SDL_SetRenderDrawColor(ctx.sdl, u8(tint.r), u8(tint.g), u8(tint.b), u8(tint.a));
    auto corner = [&](int i, int j) { return verts[static_cast<size_t>(j) * (nx + 1) + i].position; };
    SDL_FPoint lo = corner(0, 0), hi = corner(nx, ny);  // screen: lo is bottom-left, hi top-right
    auto fill = [&](float x0s, float y0s, float x1s, float y1s) {
        SDL_FRect r{std::min(x0s, x1s), std::min(y0s, y1s), std::abs(x1s - x0s), std::abs(y1s - y0s)};
        if (r.w > 0 && r.h > 0) SDL_RenderFillRectF(ctx.sdl, &r);
    };
    if (idx.empty()) {
        fill(lo.x, lo.y, hi.x, hi.y);
        return;
    }
    SDL_FPoint b0 = corner(ci0, cj0), b1 = corner(ci1 + 1, cj1 + 1);
    fill(lo.x, lo.y, hi.x, b0.y);  // below the clearing, full width
    fill(lo.x, b1.y, hi.x, hi.y);  // above it
    fill(lo.x, b0.y, b0.x, b1.y);  // left of it
    fill(b1.x, b0.y, hi.x, b1.y);  // right of it
}

}  // namespace engine
