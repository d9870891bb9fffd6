#pragma once
#include <cstdint>

namespace uikit {

// The device's time zone as offsets from UTC; tests install a fixed one.
class TimeZone {
public:
    virtual ~TimeZone() = default;
    // Offset in seconds (local = UTC + offset) in force at a UTC instant.
    virtual std::int64_t OffsetAtUtc(std::int64_t unixSeconds) const = 0;
    // Offset in force at a local wall-clock time, given as seconds of a UTC-like count of local time.
    virtual std::int64_t OffsetAtLocal(std::int64_t localSeconds) const = 0;

    // The zone used by the text helpers: the system's until SetLocal installs another (null restores it).
    static const TimeZone& Local();
    static void SetLocal(const TimeZone* zone);
};

// The C library's zone (TZ and /etc/localtime).
class SystemTimeZone final : public TimeZone {
public:
    std::int64_t OffsetAtUtc(std::int64_t unixSeconds) const override;
    std::int64_t OffsetAtLocal(std::int64_t localSeconds) const override;
};

// A zone without daylight saving.
class FixedTimeZone final : public TimeZone {
public:
    explicit FixedTimeZone(std::int64_t offsetSeconds) : offset(offsetSeconds) {}
    std::int64_t OffsetAtUtc(std::int64_t) const override { return offset; }
    std::int64_t OffsetAtLocal(std::int64_t) const override { return offset; }

private:
    std::int64_t offset;
};

}  // namespace uikit
