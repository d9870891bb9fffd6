#pragma once
#include <cstdint>

namespace network {

// Counters of the performance readout, written on the main thread: the ping by the ping worker, the
// received bytes by the frame decoder, the frame rate by the readout itself.
struct PerformanceStats {
    static inline double displayPing = 0;        // milliseconds
    static inline double rxBytesPerSecond = 0;   // over the last 60 seconds
    static inline double framesPerSecond = 0;
};

}  // namespace network
