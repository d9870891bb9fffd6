#pragma once
#include "engine/TiledSpriteRenderer.h"

namespace engine {

// Fog over a sized area with a clear circle: the material's "_PlayerWorldPosition" (x, y) is the centre,
// its float "_ClearRadius" the radius in world units (3 when unset); the fog fades in over "_FadeWidth"
// (1 when unset) outside it. The fog is the tint's colour (the sprite is not sampled), drawn as a grid of
// vertex-coloured cells over the part in view.
class FogRenderer : public TiledSpriteRenderer {
public:
    static constexpr const char* kPlayerPosition = "_PlayerWorldPosition";
    static constexpr const char* kClearRadius = "_ClearRadius";
    static constexpr const char* kFadeWidth = "_FadeWidth";

    // Fog opacity (0..1, times the tint's alpha) at a world point.
    float CoverAt(Vec2 world) const;

    void Draw(const RenderContext& ctx) override;
};

}  // namespace engine
