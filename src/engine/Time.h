#pragma once

namespace engine {

// Time of the current frame, as components read it.
struct Time {
    double deltaTime = 0;           // scaled and clamped duration of this frame
    double unscaledDeltaTime = 0;
    double fixedDeltaTime = 0.02;   // the fixed step (the client sets 0.016)
    double time = 0;                // scaled time since the scene started
    double unscaledTime = 0;
    double fixedTime = 0;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;  // a slow frame cannot ask for more fixed steps than this
    long long frameCount = 0;
    bool inFixedTimeStep = false;
};

}  // namespace engine
