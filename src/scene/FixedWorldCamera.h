#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Camera;
}

namespace scene {

// Keeps the longer screen side spanning targetWorldUnits world units.
class FixedWorldCamera : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;  // the main camera when none is set
    static inline float targetWorldUnits = 15.0f;

    // The orthographic size for a screen; none (false) for a screen without area.
    static bool OrthographicSizeFor(int width, int height, float worldUnits, float& size);

    void Update() override;
};

}  // namespace scene
