#pragma once
#include <string>

#include "engine/SceneObject.h"

namespace engine {
class Scene;
}

namespace scene {

// One-shot sounds on the map: a sound object from the template plays the clip once and is destroyed
// clip length + 1 s later.
class MapSfx {
public:
    static constexpr double kTail = 1.0;

    // The sound object, or none when the clip or the template is missing; then nothing is created.
    static engine::SceneObject* PlayOnce(engine::Scene& scene, const std::string& prelab, const std::string& clipPath,
                                         engine::SceneObject* parent);
};

}  // namespace scene
