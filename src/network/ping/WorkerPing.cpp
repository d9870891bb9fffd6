#include "network/ping/WorkerPing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "network/ping/PerformanceStats.h"
#include "network/ServerEndpoints.h"

namespace network {

void WorkerPing::Awake() {
    const auto& endpoints = ServerEndpoints::Current();
    if (target.address.empty()) target.address = endpoints.pingAddress;
    if (target.address.empty() && host.empty()) host = endpoints.host;
    if (target.tcpPort == 0) target.tcpPort = endpoints.wsPort;
}

const engine::Clock& WorkerPing::CurrentClock() const {
    static const engine::SystemClock system;
    if (clock) return *clock;
    if (auto* c = GetScene().clock) return *c;
    return system;
}

void WorkerPing::TrySendPing() {
    const engine::Clock& time = CurrentClock();
    auto now = static_cast<std::uint64_t>(time.UnixMillis());
    if (now < lastPingTimestampMs + kIntervalMs) return;
    auto& service = pingService ? *pingService : platform::PingService::System();
    if (target.address.empty()) {
        // the facility needs an address: the host's is looked up once, and probes start when it is in
        if (host.empty()) return;
        if (!lookup) lookup = service.Lookup(host);
        if (!lookup->IsDone()) return;
        target.address = lookup->Address();
        if (target.address.empty()) {
            engine::Log::Warning("[PING] cannot look up " + engine::Log::Excerpt(host) + ": " + lookup->Error() +
                                 "; no ping readout this run");
            host.clear();
            return;
        }
    }
    lastPingTimestampMs = now;

    platform::PingTarget probeTarget = target;
    probeTarget.clock = &time;
    // the facility's time-out ends every probe before the next may start, so probes never pile up
    probeTarget.timeoutSeconds = std::min(probeTarget.timeoutSeconds, kIntervalMs / 1000.0);
    StartRoutine(WaitForProbe(service.Start(probeTarget)));
}

engine::Routine WorkerPing::WaitForProbe(std::unique_ptr<platform::PingProbe> probe) {
    while (!probe->IsDone()) co_await engine::NextFrame();
    if (!probe->Succeeded() && probe->Error() != lastError) engine::Log::Info("[PING] " + probe->Error());
    lastError = probe->Error();  // a lasting failure is logged once, not every 5 s
    PerformanceStats::displayPing = probe->RoundTripMs();  // -1 after a failed probe
}

void WorkerPing::OnWorkerPing(const std::string& rtt) {
    double value = 0;
    auto [end, ec] = std::from_chars(rtt.data(), rtt.data() + rtt.size(), value);
    if (ec != std::errc() || end != rtt.data() + rtt.size() || !std::isfinite(value)) {
        engine::Log::Warning("[PING] not a round trip: \"" + rtt.substr(0, 32) + "\"");
        return;
    }
    PerformanceStats::displayPing = std::max(0.0, std::trunc(value));
}

}  // namespace network
