#include "scene/CameraControl.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/InputActions.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "scene/MapEntity.h"
#include "scene/MapEvents.h"
#include "scene/MapState.h"
#include "scene/ShipRegistry.h"

namespace scene {

engine::Vec2 CameraControl::Bounds::Clamp(engine::Vec2 p) const {
    // upper bound first, then lower: on a map narrower than the view the lower bound wins and holds the
    // camera still (an else-if clamp would flip it between the bounds every frame)
    auto clamp = [](float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); };
    return {clamp(p.x, min.x, max.x), clamp(p.y, min.y, max.y)};
}

bool CameraControl::BoundsFor(float s, int width, int height, float gridSize, Bounds& out) {
    if (width <= 0 || height <= 0 || !std::isfinite(s) || !std::isfinite(gridSize)) return false;
    float a = static_cast<float>(width) / static_cast<float>(height);
    float h = gridSize / 2;
    out.min = {s * a - h, s - h};
    out.max = {h - s * a, h - s};
    return true;
}

void CameraControl::Awake() {
    engine::Camera* main = GetScene().MainCamera();
    mainCamera = main ? main : GetComponent<engine::Camera>();
    moveAction = engine::InputActions::Current().FindAction("Move");
    if (moveAction) {
        performedId = moveAction->performed.Add(this, [this](const auto& ctx) { OnMovePerformed(ctx); });
        canceledId = moveAction->canceled.Add(this, [this](const auto& ctx) { OnMoveCanceled(ctx); });
    }
}

void CameraControl::Start() {
    if (engine::Camera* cam = mainCamera.Get()) MapEvents::viewportMoved.Raise(cam->GetTransform().Position());
}

void CameraControl::UnbindMove() {
    if (!moveAction) return;
    moveAction->performed.Remove(performedId);
    moveAction->canceled.Remove(canceledId);
    moveAction = nullptr;
}

void CameraControl::OnDisable() { UnbindMove(); }

void CameraControl::LateUpdate() {
    engine::Camera* cam = mainCamera.Get();
    if (!cam) return;
    engine::Vec2 input = moveInput + extraPanInput;
    if (input.x * input.x + input.y * input.y >= 9.9999994e-11f) followPositionEnabled = false;

    const auto& app = GetScene().app;
    float s = cam->orthographicSize;
    Bounds bounds;
    if (!BoundsFor(s, app.screenWidth, app.screenHeight, MapState::gridSize, bounds)) return;

    engine::Transform& t = cam->GetTransform();
    engine::Vec2 pos = t.Position();
    ShipRegistry* registry = playersNetwork.Get();
    MapEntity* ship = registry ? registry->myLocalMapEntity.Get() : nullptr;
    if (!followPositionEnabled || !ship) {
        pos = bounds.Clamp(pos + input * (s / 30.0f + 0.2f));
    } else {
        engine::Vec2 target = bounds.Clamp(ship->GetTransform().Position());
        engine::Vec2 d = target - pos;
        bool walking = ship->calculatedGridPath && !ship->calculatedGridPath->empty();
        if (walking) {
            float len = d.Length();
            if (len > panSpeedLeash) pos += d - d / len * panSpeedLeash;
        } else {
            pos += d * engine::Clamp(static_cast<float>(GetTime().deltaTime) * 5.0f, 0.0f, 1.0f);
        }
        pos = bounds.Clamp(pos);
    }
    t.SetPosition(pos);
    MapEvents::viewportMoved.Raise(pos);
}

void CameraControl::SnapToPixelGrid() {
    engine::Camera* cam = mainCamera.Get();
    const auto& app = GetScene().app;
    if (!cam || app.screenHeight <= 0 || cam->orthographicSize <= 0) return;
    float u = 2.0f * cam->orthographicSize / static_cast<float>(app.screenHeight);
    engine::Vec2 world = cam->GetTransform().Position();
    engine::Vec2 p = world / u;
    engine::Vec2 r{std::nearbyint(p.x), std::nearbyint(p.y)};  // half to even under the default rounding mode
    engine::Log::Info(fmt::format("Camera Pixels: {:.4f} x {:.4f} | ", p.x, p.y) + fmt::format("Rounded: {} x {} | ", r.x, r.y) +
                      fmt::format("World: ({}, {})", world.x, world.y));
    cam->GetTransform().SetPosition(r * u);
}

}  // namespace scene
