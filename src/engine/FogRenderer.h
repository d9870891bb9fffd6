#pragma once
#include <memory>

#include "engine/Texture.h"
#include "engine/TiledSpriteRenderer.h"

namespace engine {

// Fog over a sized area with a clear circle: the material's "_PlayerWorldPosition" (x, y) is the centre,
// its float "_ClearRadius" the radius in world units (3 when unset); the fog thickens over "_FadeWidth"
// (1 when unset) outside it. The fog is the tint's colour (the sprite is not sampled): four filled
// rectangles around the circle's square and one small gradient texture over it, so a full screen of fog
// stays cheap for the software renderer.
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
    float Radius() const;
    float Fade() const;
    Texture* Hole(Color tint);

    std::unique_ptr<Texture> hole;
    Color holeTint{-1, -1, -1, -1};
    float holeRadius = -1, holeFade = -1;
};

}  // namespace engine
