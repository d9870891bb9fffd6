#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Orthographic camera: orthographicSize is half the view's height in world units; the aspect follows the
// screen. The first enabled camera draws the scene.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.1f, 0.2f, 0.35f, 1.0f};

    float Aspect() const;
    float PixelsPerWorldUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;  // pixels, origin top-left, y down
    Vec2 ScreenToWorld(Vec2 screen) const;
    // Half extents of the view in world units.
    Vec2 HalfExtents() const;
};

}  // namespace engine
