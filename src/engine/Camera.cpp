#include "engine/Camera.h"

#include "engine/Scene.h"

namespace engine {

float Camera::Aspect() const {
    const auto& app = GetScene().app;
    return app.screenHeight > 0 ? static_cast<float>(app.screenWidth) / app.screenHeight : 1.0f;
}

float Camera::PixelsPerWorldUnit() const {
    const auto& app = GetScene().app;
    // a zero-sized view or size never yields an infinite scale
    if (orthographicSize <= 1e-6f || app.screenHeight <= 0) return 1.0f;
    return app.screenHeight / (2.0f * orthographicSize);
}

Vec2 Camera::HalfExtents() const { return {orthographicSize * Aspect(), orthographicSize}; }

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const auto& app = GetScene().app;
    Vec2 c = GetTransform().Position();
    float ppu = PixelsPerWorldUnit();
    return {(world.x - c.x) * ppu + app.screenWidth * 0.5f, app.screenHeight * 0.5f - (world.y - c.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const auto& app = GetScene().app;
    Vec2 c = GetTransform().Position();
    float ppu = PixelsPerWorldUnit();
    return {(screen.x - app.screenWidth * 0.5f) / ppu + c.x, (app.screenHeight * 0.5f - screen.y) / ppu + c.y};
}

}  // namespace engine
