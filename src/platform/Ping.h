#pragma once
#include <memory>
#include <string>

namespace engine {
class Clock;
}

namespace platform {

enum class PingMethod {
    Auto,        // ICMP echo where allowed, else a TCP connect
    TcpConnect,  // always the TCP connect
};

struct PingTarget {
    std::string address;          // numeric IPv4 or IPv6 address
    int tcpPort = 0;              // connect here when ICMP echo is not allowed; 0 for none
    double timeoutSeconds = 4.0;  // a probe without an answer by then fails
    PingMethod method = PingMethod::Auto;
    const engine::Clock* clock = nullptr;  // measures the round trip and the time-out; null: system time
};

// One probe in flight. Poll it from the main thread; it never blocks.
class PingProbe {
public:
    virtual ~PingProbe() = default;
    // Advances the probe; true once it answered, failed or timed out.
    virtual bool IsDone() = 0;
    bool Succeeded() const { return done && error.empty(); }
    // Milliseconds; -1 until done and after a failure.
    double RoundTripMs() const { return roundTripMs; }
    const std::string& Error() const { return error; }

protected:
    bool done = false;
    double roundTripMs = -1;
    std::string error;
};

// The numeric address of a host name, looked up on the platform's I/O thread. Poll it from the main thread.
class AddressLookup {
public:
    virtual ~AddressLookup() = default;
    virtual bool IsDone() = 0;
    // The first address found (IPv4 before IPv6); empty until done and after a failure.
    virtual std::string Address() const = 0;
    virtual std::string Error() const = 0;
};

// The ping facility: an unprivileged ICMP echo (datagram ICMP socket) where the system allows it, else the
// round trip of a TCP connect to the target's port. Non-blocking sockets, polled by the caller.
class PingService {
public:
    virtual ~PingService() = default;
    // Never null; a probe that cannot start is done at once with its error.
    virtual std::unique_ptr<PingProbe> Start(const PingTarget& target) = 0;
    // Never null; a numeric address is done at once with itself.
    virtual std::unique_ptr<AddressLookup> Lookup(const std::string& host);

    static PingService& System();
};

}  // namespace platform
