#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace uikit {

// The formatting data of one culture: number symbols, date and time separators and patterns, and the
// system locale used for case mapping. Patterns use the letters d, M, y, H, h, m, s, t; "/" and ":" stand
// for the culture's date and time separators; text in single quotes is literal.
struct TextCulture {
    std::string name;
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    // POSIX locale for upper-casing; empty means the neutral Unicode mapping.
    std::string caseLocale;

    static TextCulture Invariant();
    static TextCulture CsCz();
    // The user's culture from the process environment (LC_ALL, LC_TIME, LC_NUMERIC, LANG);
    // the invariant culture when that locale is not installed.
    static TextCulture FromUserLocale();

    // The device's current culture: the user's locale until a test or the app sets another.
    static const TextCulture& Current();
    static void SetCurrent(TextCulture culture);
    static void ResetCurrent();

    // Whole-number format with digit groups ("N0"); a float is rounded half to even.
    std::string FormatWhole(std::int64_t value) const;
    std::string FormatWhole(std::uint64_t value) const;
    std::string FormatWhole(double value) const;

    // Fields of a civil date-time formatted with a pattern of this culture.
    struct DateTimeFields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };
    std::string FormatDateTime(const DateTimeFields& fields, std::string_view pattern) const;

    // A number in this culture's symbols: optional sign, group separators, decimal separator, exponent,
    // surrounding white space. False for anything else and for non-finite results.
    bool TryParseNumber(std::string_view text, double& out) const;

    // A C library strftime format in this culture's pattern letters; the first of separatorChars met
    // becomes the separator and is written as the placeholder ('/' or ':').
    struct StrftimePattern {
        std::string pattern;
        std::string separator;
    };
    static StrftimePattern FromStrftime(std::string_view format, std::string_view separatorChars, char placeholder);

    std::string ToUpper(std::string_view text) const;
    // The first character upper-cased, the rest unchanged.
    std::string Capitalize(std::string_view text) const;
};

}  // namespace uikit
