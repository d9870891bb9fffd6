#pragma once
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {

// Nine-slice borders in pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// A region of a texture with a pivot (0..1 from the bottom-left) and a pixels-per-unit scale.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                 // in texture pixels, origin top-left
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;

    // Size in world units.
    Vec2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
