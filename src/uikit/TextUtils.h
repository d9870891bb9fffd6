#pragma once
#include "uikit/ParseResult.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class Clock;
}

namespace uikit {
struct TextCulture;

// Formatting and parsing helpers shared by the HUD, the hub pages, the protocol's logs and the
// translation service. Date texts are ISO 8601; the clock, time zone and current culture are injectable.
class TextUtils {
public:
    using JsonObject = std::map<std::string, nlohmann::json>;

    // Whole numbers grouped by three with no-break spaces, in the fixed culture "cs-CZ" whatever the
    // device's locale; a float is rounded to the nearest whole number, halves away from zero.
    static std::string FormatNumber(int value);
    static std::string FormatNumber(std::int64_t value);
    static std::string FormatNumber(float value);
    static std::string FormatNumber(unsigned int value);
    static std::string FormatNumber(std::uint64_t value);
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    static std::string FormatNumber(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            return FormatWholeDouble(static_cast<double>(value));
        } else if constexpr (std::is_signed_v<T>) {
            return FormatNumber(static_cast<std::int64_t>(value));
        } else {
            return FormatNumber(static_cast<std::uint64_t>(value));
        }
    }

    // Keeps only decimal digits and "-" and parses the rest as a 32-bit integer ("1 234" gives 1234).
    static ParseResult<int> ParseDigits(std::string_view s);
    // "<{n}m" with n = max(1, minutes rounded up) when ms is a number of the current culture, else ms.
    static std::string FormatMinutesUpperBound(std::string_view ms);

    // Two lower-case hexadecimal digits per byte from offset, count bytes at most; count < 0 means to the end.
    static std::string ToHex(std::span<const std::uint8_t> data, int offset = 0, int count = -1);
    // One JSON object; any other document (including null) is an error.
    static ParseResult<JsonObject> ParseJsonObject(std::string_view json);

    // "dd/MM HH:mm:ss UTC" with the current culture's separators.
    static std::string FormatUnixMillisUtc(std::int64_t ms);
    // The instant in local time with the culture's short date and short time.
    static ParseResult<std::string> FormatLocalDateTime(std::string_view iso);
    // The instant in local time as "HH:mm".
    static ParseResult<std::string> FormatLocalTime(std::string_view iso);
    // "Today" or "Tomorrow" by the local date of the instant, otherwise no text.
    static ParseResult<std::optional<std::string>> GetDayWord(std::string_view iso);
    // Whole seconds from the instant to now, truncated toward zero; negative for future instants.
    static ParseResult<std::int64_t> SecondsSince(std::string_view iso);
    // Seconds from now to the instant, with fractions; negative when past.
    static ParseResult<double> SecondsUntil(std::string_view iso);
    // "NOW", or "{h}h {m}m {s}s", "{m}m {s}s", "{s}s" for the time left.
    static ParseResult<std::string> FormatCountdown(std::string_view iso);
    // Rich-text colour of a last-seen instant; "white" for an empty text.
    static ParseResult<std::string> GetLastSeenColor(std::string_view iso);

    // Upper-case in the current culture: the first character only, or the whole text.
    static std::string Capitalize(std::string_view s);
    static std::string ToUpper(std::string_view s);
    // 32 lower-case hexadecimal digits of the MD5 digest of the UTF-8 bytes of s.
    static std::string Md5Hex(std::string_view s);

    // Shortest text that reads back as the same value, "." as decimal point whatever the locale ("5", "12.5").
    static std::string ToPlainString(float value);
    static std::string ToPlainString(double value);

    // The clock behind "now"; null restores the system clock.
    static void SetClock(const engine::Clock* clock);

    // The fixed culture "cs-CZ" of FormatNumber.
    static const TextCulture& numberCulture;

private:
    static const TextCulture& NumberCultureStorage();
    static std::string FormatWholeDouble(double value);
};

}  // namespace uikit
