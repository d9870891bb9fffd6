#pragma once
#include <memory>

#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"

struct SDL_Texture;

namespace engine {

// A sprite drawn at a set size in world units (times the object's scale), centred on the object: stretched
// over the size, or repeated at the sprite's own size (only the tiles in view are drawn). An opaque tiling
// is laid once per zoom into a picture one tile larger than the screen, which each frame copies with the
// offset of the tile grid: one unscaled copy instead of a scaled copy per tile.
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
    // The tiling laid out at the current zoom, or none when it cannot be made; bottom-left at a tile corner.
    Texture* Tiling(const RenderContext& ctx, Vec2 tilePixels);
    // Draws the part of the tiled area in view from the tiling; false when there is none to draw from.
    bool DrawFromTiling(const RenderContext& ctx, float left, float bottom, float w, float h, Vec2 tile);

    Vec2 size{1, 1};
    std::unique_ptr<Texture> baked;
    const Sprite* bakedFrom = nullptr;
    Color bakedTint{-1, -1, -1, -1};

    std::unique_ptr<Texture> tiling;
    // which bake the tiling was laid from: a count, not the baked texture's address, which a new bake may reuse
    unsigned bakes = 0;
    unsigned tilingFrom = 0;
    Vec2 tilingTile{-1, -1};
    int tilingScreenW = 0, tilingScreenH = 0;
    unsigned tilingFormat = 0;
};

}  // namespace engine
