#pragma once
#include "engine/SpriteRenderer.h"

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
    Vec2 size{1, 1};
};

}  // namespace engine
