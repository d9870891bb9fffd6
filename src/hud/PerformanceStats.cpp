#include "hud/PerformanceStats.h"

#include "engine/Time.h"

namespace hud {

void PerformanceStats::CountFrame() {
    frameCount += 1;
    frameSeconds += static_cast<float>(GetTime().deltaTime);
    if (frameSeconds < 1) return;
    displayFps = frameCount;
    // the overshoot beyond the second is dropped
    frameCount = 0;
    frameSeconds = 0;
}

void PerformanceStats::RollRxSecond() {
    rxSeconds += static_cast<float>(GetTime().fixedDeltaTime);
    if (rxSeconds < 1) return;
    rxSeconds = 0;
    rxHistory.push_back(rxBytesPerSecond);
    displayRxBytes += rxBytesPerSecond;
    if (rxHistory.size() > kRxSeconds) {
        displayRxBytes -= rxHistory.front();
        rxHistory.pop_front();
    }
    rxBytesPerSecond = 0;
}

void PerformanceStats::ResetState() {
    displayRxBytes = 0;
    displayFps = 0;
}

}  // namespace hud
