#include "scene/FixedWorldCamera.h"

#include "engine/Camera.h"
#include "engine/Scene.h"

namespace scene {

bool FixedWorldCamera::OrthographicSizeFor(int width, int height, float worldUnits, float& size) {
    // a minimised or zero-height window keeps the last zoom instead of an infinite or NaN one
    if (width <= 0 || height <= 0) return false;
    float a = static_cast<float>(width) / static_cast<float>(height);
    size = a >= 1.0f ? worldUnits / (a * 2.0f) : worldUnits * 0.5f;
    return true;
}

void FixedWorldCamera::Update() {
    engine::Camera* c = cam.Get();
    if (!c) c = GetScene().MainCamera();
    if (!c) return;
    const auto& app = GetScene().app;
    float size = 0;
    if (OrthographicSizeFor(app.screenWidth, app.screenHeight, targetWorldUnits, size)) c->orthographicSize = size;
}

}  // namespace scene
