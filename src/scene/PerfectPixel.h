#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace scene {

// Debugging aid: logs how many screen pixels a sprite covers at the current zoom.
class PerfectPixel : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> rounding;  // the sprite measured
    std::int32_t pixelsPerUnit = 100;
    engine::Handle<engine::SceneObject> snapping;
    bool debug = false;

    void LateUpdate() override;
};

}  // namespace scene
