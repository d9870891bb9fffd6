#pragma once
#include <memory>

#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"

struct SDL_Texture;

namespace engine {

// A sprite drawn at a set size in world units (times the object's scale), centred on the object: stretched
// over the size, or repeated at the sprite's own size (only the tiles in view are drawn).
class TiledSpriteRenderer : public SpriteRenderer {
public:
    enum class DrawMode { Stretch, Tile };

    DrawMode drawMode = DrawMode::Stretch;
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }

    void Draw(const RenderContext& ctx) override;

private:
    // An opaque tile is drawn from a copy with the tint baked in and no blending: the software renderer
    // then stretches it without per-pixel modulation, several times faster over a full screen.
    SDL_Texture* OpaqueTile(const RenderContext& ctx, Color tint);

    Vec2 size{1, 1};
    std::unique_ptr<Texture> baked;
    const Sprite* bakedFrom = nullptr;
    Color bakedTint{-1, -1, -1, -1};
};

}  // namespace engine
