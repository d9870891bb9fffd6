#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "platform/Ping.h"

namespace engine {
class Clock;
}

namespace network {

// Measures the round trip to the game server for the performance readout. The frame decoder asks for a probe
// after every decoded message; at most one starts every 5 s, so the readout only moves while state arrives.
class WorkerPing : public engine::Component {
public:
    static constexpr std::uint64_t kIntervalMs = 5000;

    // Unix milliseconds at which the last probe started; 0 before the first.
    std::uint64_t lastPingTimestampMs = 0;

    // Where probes go; Awake fills it from the server endpoints: the build's ping address, or else the server's
    // host, looked up once before the first probe.
    platform::PingTarget target;
    std::string host;  // looked up when target has no address
    // Test seams: the facility and the clock (null: the system facility; the scene's clock, else system time).
    platform::PingService* pingService = nullptr;
    const engine::Clock* clock = nullptr;

    void Awake() override;

    // Starts a probe unless one started less than 5 s ago; the answer reaches PerformanceStats.displayPing on
    // a later frame. The caller does not wait.
    void TrySendPing();
    // Stores a round trip measured elsewhere: the decimal text truncated to a whole, non-negative number.
    void OnWorkerPing(const std::string& rtt);

private:
    engine::Routine WaitForProbe(std::unique_ptr<platform::PingProbe> probe);
    const engine::Clock& CurrentClock() const;

    std::string lastError;
    std::unique_ptr<platform::AddressLookup> lookup;
};

}  // namespace network
