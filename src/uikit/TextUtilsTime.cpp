#include "uikit/TextUtils.h"

#include "uikit/IsoInstant.h"
#include "uikit/Rounding.h"
#include "uikit/TextCulture.h"
#include "uikit/TimeZone.h"

#include "engine/Clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace uikit {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

const engine::Clock* installedClock = nullptr;

const engine::Clock& Now() {
    static const engine::SystemClock system;
    return installedClock ? *installedClock : system;
}

std::int64_t NowMicros() {
    return static_cast<std::int64_t>(Now().UnixMillis()) * 1'000;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

TextCulture::DateTimeFields FieldsOf(std::int64_t seconds) {
    using namespace std::chrono;
    std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    std::int64_t inDay = seconds - days * kSecondsPerDay;
    year_month_day date{sys_days{std::chrono::days{days}}};
    TextCulture::DateTimeFields f;
    f.year = static_cast<int>(date.year());
    f.month = static_cast<int>(static_cast<unsigned>(date.month()));
    f.day = static_cast<int>(static_cast<unsigned>(date.day()));
    f.hour = static_cast<int>(inDay / 3'600);
    f.minute = static_cast<int>(inDay / 60 % 60);
    f.second = static_cast<int>(inDay % 60);
    return f;
}

// Local wall-clock seconds of a UTC instant in the device's zone.
std::int64_t LocalSeconds(std::int64_t unixMicros) {
    std::int64_t utcSeconds = FloorDiv(unixMicros, kMicrosPerSecond);
    return utcSeconds + TimeZone::Local().OffsetAtUtc(utcSeconds);
}

ParseResult<std::int64_t> Parse(std::string_view iso) {
    return IsoInstant::ParseUnixMicros(iso, TimeZone::Local());
}

template <typename T>
ParseResult<T> Forward(const ParseResult<std::int64_t>& failed) {
    return ParseResult<T>::Failure(failed.Error());
}

}  // namespace

void TextUtils::SetClock(const engine::Clock* clock) {
    installedClock = clock;
}

std::string TextUtils::FormatUnixMillisUtc(std::int64_t ms) {
    const TextCulture& culture = TextCulture::Current();
    return culture.FormatDateTime(FieldsOf(FloorDiv(ms, 1'000)), "dd/MM HH:mm:ss") + " UTC";
}

ParseResult<std::string> TextUtils::FormatLocalDateTime(std::string_view iso) {
    auto instant = Parse(iso);
    if (!instant) return Forward<std::string>(instant);
    const TextCulture& culture = TextCulture::Current();
    auto fields = FieldsOf(LocalSeconds(instant.Value()));
    return ParseResult<std::string>::Success(culture.FormatDateTime(fields, culture.shortDatePattern) + " " +
                                             culture.FormatDateTime(fields, culture.shortTimePattern));
}

ParseResult<std::string> TextUtils::FormatLocalTime(std::string_view iso) {
    auto instant = Parse(iso);
    if (!instant) return Forward<std::string>(instant);
    auto fields = FieldsOf(LocalSeconds(instant.Value()));
    return ParseResult<std::string>::Success(TextCulture::Current().FormatDateTime(fields, "HH:mm"));
}

ParseResult<std::optional<std::string>> TextUtils::GetDayWord(std::string_view iso) {
    using Result = ParseResult<std::optional<std::string>>;
    auto instant = Parse(iso);
    if (!instant) return Forward<std::optional<std::string>>(instant);
    std::int64_t day = FloorDiv(LocalSeconds(instant.Value()), kSecondsPerDay);
    std::int64_t today = FloorDiv(LocalSeconds(NowMicros()), kSecondsPerDay);
    if (day == today) return Result::Success(std::string("Today"));
    if (day == today + 1) return Result::Success(std::string("Tomorrow"));
    return Result::Success(std::nullopt);
}

ParseResult<std::int64_t> TextUtils::SecondsSince(std::string_view iso) {
    auto instant = Parse(iso);
    if (!instant) return instant;
    // integer division truncates toward zero, as the whole seconds should
    return ParseResult<std::int64_t>::Success((NowMicros() - instant.Value()) / kMicrosPerSecond);
}

ParseResult<double> TextUtils::SecondsUntil(std::string_view iso) {
    auto instant = Parse(iso);
    if (!instant) return Forward<double>(instant);
    return ParseResult<double>::Success(static_cast<double>(instant.Value() - NowMicros()) / kMicrosPerSecond);
}

ParseResult<std::string> TextUtils::FormatCountdown(std::string_view iso) {
    auto seconds = SecondsUntil(iso);
    if (!seconds) return ParseResult<std::string>::Failure(seconds.Error());
    double s = seconds.Value();
    if (s <= 0) return ParseResult<std::string>::Success("NOW");
    auto ms = static_cast<std::int64_t>(Rounding::HalfAwayFromZero(s * 1'000.0));
    std::int64_t hours = ms / 3'600'000;
    std::int64_t minutes = ms / 60'000 % 60;
    std::int64_t secs = ms / 1'000 % 60;
    if (hours > 0) return ParseResult<std::string>::Success(fmt::format("{0}h {1}m {2}s", hours, minutes, secs));
    if (ms >= 60'000) return ParseResult<std::string>::Success(fmt::format("{0}m {1}s", minutes, secs));
    return ParseResult<std::string>::Success(fmt::format("{0}s", secs));
}

ParseResult<std::string> TextUtils::GetLastSeenColor(std::string_view iso) {
    if (iso.empty()) return ParseResult<std::string>::Success("white");
    auto since = SecondsSince(iso);
    if (!since) return ParseResult<std::string>::Failure(since.Error());
    std::int64_t s = since.Value();
    if (s <= 600) return ParseResult<std::string>::Success("green");
    if (s < 1201) return ParseResult<std::string>::Success("#FFA500");
    if (s > 259'199) return ParseResult<std::string>::Success("grey");
    return ParseResult<std::string>::Success("red");
}

}  // namespace uikit
