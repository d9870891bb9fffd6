#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Texture.h"
#include "engine/TiledSpriteRenderer.h"

namespace engine {

// Fog over a sized area with a clear circle: the material's "_PlayerWorldPosition" (x, y) is the centre,
// its float "_ClearRadius" the radius in world units (3 when unset); the fog thickens over "_FadeWidth"
// (1 when unset) outside it. The fog is the tint's colour (the sprite is not sampled). In software it is
// blended straight into the frame's pixels, the circle's square through a mask of its on-screen size that
// is rebuilt only when the zoom or the fog changes; a GPU renderer gets four filled rectangles around the
// square and one small gradient texture over it.
class FogRenderer : public TiledSpriteRenderer {
public:
    static constexpr const char* kPlayerPosition = "_PlayerWorldPosition";
    static constexpr const char* kClearRadius = "_ClearRadius";
    static constexpr const char* kFadeWidth = "_FadeWidth";
    static constexpr int kHoleTexels = 128;

    // Fog opacity (0..1, times the tint's alpha) at a world point.
    float CoverAt(Vec2 world) const;

    void Draw(const RenderContext& ctx) override;

private:
    // The fogged part of the view in world units; false when nothing of it is in view.
    struct Area {
        float x0, y0, x1, y1;
    };
    bool AreaInView(const RenderContext& ctx, Area& area) const;
    float Radius() const;
    float Fade() const;
    Texture* Hole(Color tint);
    // Blends into ctx.frame; false when the frame's layout is not one it can write.
    bool DrawIntoFrame(const RenderContext& ctx, Color tint, const Area& area);
    // Four equal alpha bytes per pixel of the circle's square at side pixels; rebuilt when any input changes.
    const std::vector<std::uint8_t>& HoleMask(int side, float pixelsPerUnit, float alpha);

    std::unique_ptr<Texture> hole;
    Color holeTint{-1, -1, -1, -1};
    float holeRadius = -1, holeFade = -1;

    std::vector<std::uint8_t> mask;
    int maskSide = 0;
    float maskPixelsPerUnit = -1, maskAlpha = -1, maskRadius = -1, maskFade = -1;
};

}  // namespace engine
