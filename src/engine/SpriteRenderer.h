#pragma once
#include <memory>

#include "engine/Renderable.h"
#include "engine/Sprite.h"

namespace engine {

// Draws a sprite at the object's world placement: pivot, rotation, scale, flip and a tint with alpha.
class SpriteRenderer : public Renderable {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Draw(const RenderContext& ctx) override;

private:
    std::shared_ptr<Sprite> sprite;
};

}  // namespace engine
