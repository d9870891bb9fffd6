#pragma once
#include <algorithm>
#include <cstddef>
#include <limits>

namespace network {

// The counters of the performance readout that the network writes, on the main thread: the ping by the ping
// worker, the bytes of the current second by the frame decoder. The readout counts the frames and rolls the
// seconds itself.
struct PerformanceStats {
    static inline double displayPing = 0;      // milliseconds
    static inline int rxBytesPerSecond = 0;    // received since the readout's last one-second roll

    // Adds one received message; a flood the counter cannot hold stays at its largest value.
    static void AddReceivedBytes(std::size_t bytes) {
        constexpr long long kMax = std::numeric_limits<int>::max();
        const long long sum = rxBytesPerSecond + static_cast<long long>(std::min<std::size_t>(bytes, kMax));
        rxBytesPerSecond = static_cast<int>(std::min(sum, kMax));
    }
};

}  // namespace network
