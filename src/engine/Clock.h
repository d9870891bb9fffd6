#pragma once

namespace engine {

// Source of time for the frame loop and everything that waits; tests drive FakeClock.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed point, monotonic.
    virtual double Now() const = 0;
    // Wall-clock Unix time in milliseconds (server times are Unix milliseconds).
    virtual long long UnixMillis() const = 0;
    // Blocks for the given time (frame pacing); a fake clock advances instead.
    virtual void SleepFor(double seconds) = 0;
};

class SystemClock final : public Clock {
public:
    double Now() const override;
    long long UnixMillis() const override;
    void SleepFor(double seconds) override;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(double start = 0.0, long long unixMillisAtStart = 1'700'000'000'000LL)
        : now(start), unixAtZero(unixMillisAtStart - static_cast<long long>(start * 1000.0)) {}
    double Now() const override { return now; }
    long long UnixMillis() const override { return unixAtZero + static_cast<long long>(now * 1000.0 + 0.5); }
    void SleepFor(double seconds) override { if (seconds > 0) now += seconds; }
    void Advance(double seconds) { now += seconds; }
    void SetUnixMillis(long long ms) { unixAtZero = ms - static_cast<long long>(now * 1000.0 + 0.5); }

private:
    double now;
    long long unixAtZero;
};

}  // namespace engine
