#pragma once
#include "engine/Scene.h"

namespace testsupport {

// Steps a scene with fixed frame durations, without video.
inline void RunFrames(engine::Scene& scene, int frames, double dt = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) scene.RunFrame(dt);
}

}  // namespace testsupport
