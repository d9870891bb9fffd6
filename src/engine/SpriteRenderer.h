#pragma once
#include <memory>

#include "engine/Material.h"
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
    // Optional: its "_Color" multiplies the tint and its blend mode is used.
    std::shared_ptr<Material> material;

    void Draw(const RenderContext& ctx) override;

private:
    std::shared_ptr<Sprite> sprite;
};

}  // namespace engine
