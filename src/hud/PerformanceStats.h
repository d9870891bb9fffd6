#pragma once
#include <cstdint>
#include <deque>

#include "engine/Component.h"
#include "network/ping/PerformanceStats.h"

namespace hud {

// The counters behind the performance readout: frames per second, counted here each frame, and the bytes
// received from the game server, summed over the last 60 rolled seconds. The frame decoder and the ping worker
// write the network's counters; the two references below reach the same values under the readout's names.
class PerformanceStats : public engine::Component {
public:
    static constexpr std::size_t kRxSeconds = 60;

    std::deque<int> rxHistory;  // received bytes of the last whole seconds, oldest first
    // The sum of the seconds held in rxHistory: wide enough for 60 full seconds of the per-second counter.
    static inline std::int64_t displayRxBytes = 0;
    static inline int& rxBytesPerSecond = network::PerformanceStats::rxBytesPerSecond;
    static inline int displayFps = 0;
    int frameCount = 0;
    static inline double& displayPing = network::PerformanceStats::displayPing;
    float frameSeconds = 0;
    float rxSeconds = 0;

    // Counts this frame; at each full second the count becomes the shown rate.
    void CountFrame();
    // Adds this fixed step; at each full second the second's bytes move into the history.
    void RollRxSecond();

    static void ResetState();

    void Update() override { CountFrame(); }
    void FixedUpdate() override { RollRxSecond(); }
};

}  // namespace hud
