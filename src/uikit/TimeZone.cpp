#include "uikit/TimeZone.h"

#include <ctime>

namespace uikit {

namespace {

const TimeZone* installedZone = nullptr;

}  // namespace

const TimeZone& TimeZone::Local() {
    static const SystemTimeZone system;
    return installedZone ? *installedZone : system;
}

void TimeZone::SetLocal(const TimeZone* zone) {
    installedZone = zone;
}

std::int64_t SystemTimeZone::OffsetAtUtc(std::int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

std::int64_t SystemTimeZone::OffsetAtLocal(std::int64_t localSeconds) const {
    std::time_t asUtc = static_cast<std::time_t>(localSeconds);
    std::tm fields{};
    if (!gmtime_r(&asUtc, &fields)) return 0;
    fields.tm_isdst = -1;
    std::time_t instant = mktime(&fields);
    if (instant == static_cast<std::time_t>(-1)) return 0;
    return localSeconds - static_cast<std::int64_t>(instant);
}

}  // namespace uikit
