#include "uikit/IsoInstant.h"

#include "engine/TextTrim.h"
#include "uikit/TimeZone.h"

#include <chrono>
#include <string>

namespace uikit {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;

class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    bool AtEnd() const { return at == text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    // Exactly n decimal digits.
    bool Digits(int n, int& out) {
        if (text.size() - at < static_cast<size_t>(n)) return false;
        int value = 0;
        for (int k = 0; k < n; ++k) {
            char c = text[at + k];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        at += n;
        out = value;
        return true;
    }
    // One or more digits as a fraction of a second, kept to microseconds.
    bool Fraction(std::int64_t& micros) {
        size_t start = at;
        std::int64_t value = 0;
        int kept = 0;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            if (kept < 6) {
                value = value * 10 + (Peek() - '0');
                ++kept;
            }
            ++at;
        }
        while (kept < 6) {
            value *= 10;
            ++kept;
        }
        micros = value;
        return at > start;
    }

private:
    std::string_view text;
    size_t at = 0;
};


ParseResult<std::int64_t> Invalid(std::string_view text) {
    constexpr size_t kShown = 64;  // the text may be a whole server field: keep the message short
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return ParseResult<std::int64_t>::Failure("String '" + shown + "' was not recognized as a valid DateTime.");
}

}  // namespace

ParseResult<std::int64_t> IsoInstant::ParseUnixMicros(std::string_view original, const TimeZone& zone) {
    std::string_view text = engine::TrimBlanks(original);
    Reader r(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t micros = 0;
    if (!r.Digits(4, year) || !r.Take('-') || !r.Digits(2, month) || !r.Take('-') || !r.Digits(2, day)) {
        return Invalid(original);
    }
    if (r.Take('T') || r.Take('t') || (r.Peek() == ' ' && r.Take(' '))) {
        if (!r.Digits(2, hour) || !r.Take(':') || !r.Digits(2, minute)) return Invalid(original);
        if (r.Take(':')) {
            if (!r.Digits(2, second)) return Invalid(original);
            if ((r.Take('.') || r.Take(',')) && !r.Fraction(micros)) return Invalid(original);
        }
    }
    bool hasOffset = false;
    int offsetSign = 1, offsetHours = 0, offsetMinutes = 0;
    if (r.Take('Z') || r.Take('z')) {
        hasOffset = true;
    } else if (r.Peek() == '+' || r.Peek() == '-') {
        offsetSign = r.Peek() == '-' ? -1 : 1;
        r.Take(r.Peek());
        if (!r.Digits(2, offsetHours)) return Invalid(original);
        if (r.Take(':')) {
            if (!r.Digits(2, offsetMinutes)) return Invalid(original);
        } else if (!r.AtEnd() && !r.Digits(2, offsetMinutes)) {
            return Invalid(original);
        }
        hasOffset = true;
    }
    if (!r.AtEnd()) return Invalid(original);

    using namespace std::chrono;
    year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                        std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return Invalid(original);
    if (offsetHours > 14 || offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > 14 * 60) return Invalid(original);

    std::int64_t days = sys_days(date).time_since_epoch().count();
    std::int64_t wallSeconds = days * 86'400 + hour * 3'600 + minute * 60 + second;
    std::int64_t offsetSeconds =
        hasOffset ? offsetSign * (offsetHours * 3'600 + offsetMinutes * 60) : zone.OffsetAtLocal(wallSeconds);
    return ParseResult<std::int64_t>::Success((wallSeconds - offsetSeconds) * kMicrosPerSecond + micros);
}

}  // namespace uikit
