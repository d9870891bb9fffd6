#include "uikit/TextCulture.h"

#include "engine/Utf8.h"
#include "uikit/Rounding.h"

#include <fmt/format.h>

#include <langinfo.h>
#include <locale.h>
#include <wctype.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace uikit {

namespace {

std::string GroupDigits(std::string_view digits, std::string_view separator) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    size_t lead = digits.size() % 3;
    if (lead == 0) lead = 3;
    out.append(digits.substr(0, lead));
    for (size_t i = lead; i < digits.size(); i += 3) {
        out.append(separator);
        out.append(digits.substr(i, 3));
    }
    return out;
}

std::string Padded(int value, int width) {
    return fmt::format("{:0{}d}", value, width);
}

// Owns a C locale handle for case mapping; null when the locale is not installed.
class CaseLocale {
public:
    explicit CaseLocale(const std::string& name)
        : handle(newlocale(LC_CTYPE_MASK, name.empty() ? "C.UTF-8" : name.c_str(), static_cast<locale_t>(0))) {}
    ~CaseLocale() {
        if (handle) freelocale(handle);
    }
    CaseLocale(const CaseLocale&) = delete;
    CaseLocale& operator=(const CaseLocale&) = delete;

    bool Valid() const { return handle != static_cast<locale_t>(0); }

    char32_t Upper(char32_t cp) const {
        if (!handle) return cp >= U'a' && cp <= U'z' ? cp - 32 : cp;
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), handle));
    }

private:
    locale_t handle;
};

const CaseLocale& NeutralCaseLocale() {
    static const CaseLocale neutral("");
    return neutral;
}

std::string UpperRange(std::string_view text, size_t maxChars, const std::string& localeName) {
    // a culture whose locale is not installed falls back to the neutral mapping
    CaseLocale named(localeName.empty() ? "C.UTF-8" : localeName);
    const CaseLocale& mapper = named.Valid() ? named : NeutralCaseLocale();
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    for (size_t chars = 0; i < text.size() && chars < maxChars; ++chars) {
        const engine::utf8::Decoded d = engine::utf8::DecodeOne(text, i);
        if (d.valid)
            engine::utf8::Append(mapper.Upper(d.codepoint), out);
        else
            out.append(text.substr(i, d.length));  // malformed bytes: kept as they are
        i += d.length;
    }
    out.append(text.substr(i));
    return out;
}

std::string WithoutSeconds(std::string pattern) {
    size_t at = pattern.find("ss");
    if (at == std::string::npos) return pattern;
    size_t from = at > 0 && pattern[at - 1] == ':' ? at - 1 : at;
    pattern.erase(from, at + 2 - from);
    while (!pattern.empty() && pattern.back() == ' ') pattern.pop_back();
    return pattern;
}

std::string CultureNameFromLocale(std::string_view locale) {
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    std::string name(base);
    for (char& c : name) {
        if (c == '_') c = '-';
    }
    return name;
}

std::string UserLocaleName() {
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return value;
    }
    return "C";
}

TextCulture& CurrentStorage() {
    static TextCulture current = TextCulture::FromUserLocale();
    return current;
}

}  // namespace

TextCulture TextCulture::Invariant() {
    return TextCulture{};
}

TextCulture TextCulture::CsCz() {
    TextCulture c;
    c.name = "cs-CZ";
    c.groupSeparator = "\u00A0";
    c.decimalSeparator = ",";
    c.dateSeparator = ".";
    c.timeSeparator = ":";
    c.shortDatePattern = "dd/MM/yyyy";
    c.shortTimePattern = "H:mm";
    c.amDesignator = "dop.";
    c.pmDesignator = "odp.";
    c.caseLocale = "cs_CZ.UTF-8";
    return c;
}

TextCulture TextCulture::FromUserLocale() {
    std::string localeName = UserLocaleName();
    if (localeName == "C" || localeName == "POSIX" || localeName.rfind("C.", 0) == 0) return Invariant();
    locale_t handle = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, localeName.c_str(), static_cast<locale_t>(0));
    if (!handle) return Invariant();
    TextCulture c;
    c.name = CultureNameFromLocale(localeName);
    c.caseLocale = localeName;
    c.groupSeparator = nl_langinfo_l(THOUSEP, handle);
    c.decimalSeparator = nl_langinfo_l(RADIXCHAR, handle);
    if (c.decimalSeparator.empty()) c.decimalSeparator = ".";
    StrftimePattern date = FromStrftime(nl_langinfo_l(D_FMT, handle), "/.-", '/');
    c.shortDatePattern = date.pattern;
    if (!date.separator.empty()) c.dateSeparator = date.separator;
    StrftimePattern time = FromStrftime(nl_langinfo_l(T_FMT, handle), ":.", ':');
    c.shortTimePattern = WithoutSeconds(time.pattern);
    if (!time.separator.empty()) c.timeSeparator = time.separator;
    std::string am = nl_langinfo_l(AM_STR, handle);
    std::string pm = nl_langinfo_l(PM_STR, handle);
    if (!am.empty()) c.amDesignator = am;
    if (!pm.empty()) c.pmDesignator = pm;
    freelocale(handle);
    if (c.shortDatePattern.empty()) c.shortDatePattern = Invariant().shortDatePattern;
    if (c.shortTimePattern.empty()) c.shortTimePattern = Invariant().shortTimePattern;
    return c;
}

const TextCulture& TextCulture::Current() {
    return CurrentStorage();
}

void TextCulture::SetCurrent(TextCulture culture) {
    CurrentStorage() = std::move(culture);
}

void TextCulture::ResetCurrent() {
    CurrentStorage() = FromUserLocale();
}

std::string TextCulture::FormatWhole(std::uint64_t value) const {
    return GroupDigits(std::to_string(value), groupSeparator);
}

std::string TextCulture::FormatWhole(std::int64_t value) const {
    // magnitude through unsigned arithmetic so the most negative value has one
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = FormatWhole(magnitude);
    return value < 0 ? negativeSign + digits : digits;
}

std::string TextCulture::FormatWhole(double value) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? negativeSign + "\u221E" : "\u221E";
    double rounded = Rounding::HalfAwayFromZero(value);
    std::string digits = GroupDigits(fmt::format("{:.0f}", std::fabs(rounded)), groupSeparator);
    return rounded < 0 ? negativeSign + digits : digits;
}

std::string TextCulture::FormatDateTime(const DateTimeFields& f, std::string_view pattern) const {
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        int width = run >= 2 ? 2 : 1;
        int hour12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
        switch (c) {
            case 'd': out += Padded(f.day, width); break;
            case 'M': out += Padded(f.month, width); break;
            case 'y':
                out += run <= 2 ? Padded(f.year % 100, static_cast<int>(run)) : Padded(f.year, static_cast<int>(run));
                break;
            case 'H': out += Padded(f.hour, width); break;
            case 'h': out += Padded(hour12, width); break;
            case 'm': out += Padded(f.minute, width); break;
            case 's': out += Padded(f.second, width); break;
            case 't': {
                const std::string& designator = f.hour < 12 ? amDesignator : pmDesignator;
                out += run == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case '/':
                for (size_t k = 0; k < run; ++k) out += dateSeparator;
                break;
            case ':':
                for (size_t k = 0; k < run; ++k) out += timeSeparator;
                break;
            case '\'': {
                size_t end = pattern.find('\'', i + 1);
                if (end == std::string_view::npos) end = pattern.size();
                out.append(pattern.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

bool TextCulture::TryParseNumber(std::string_view text, double& out) const {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    std::string plain;
    size_t i = 0;
    if (text.substr(0, negativeSign.size()) == negativeSign && !negativeSign.empty()) {
        plain.push_back('-');
        i = negativeSign.size();
    } else if (!text.empty() && text[0] == '+') {
        i = 1;
    }
    bool digits = false, fraction = false;
    while (i < text.size()) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            plain.push_back(c);
            digits = true;
            ++i;
        } else if (!fraction && !decimalSeparator.empty() && text.substr(i, decimalSeparator.size()) == decimalSeparator) {
            plain.push_back('.');
            fraction = true;
            i += decimalSeparator.size();
        } else if (!fraction && digits && !groupSeparator.empty() &&
                   text.substr(i, groupSeparator.size()) == groupSeparator) {
            i += groupSeparator.size();
        } else if ((c == 'e' || c == 'E') && digits) {
            plain.push_back('e');
            ++i;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
            size_t expStart = i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') plain.push_back(text[i++]);
            if (i == expStart || i != text.size()) return false;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    double value = 0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string TextCulture::ToUpper(std::string_view text) const {
    return UpperRange(text, text.size(), caseLocale);
}

std::string TextCulture::Capitalize(std::string_view text) const {
    return UpperRange(text, 1, caseLocale);
}

TextCulture::StrftimePattern TextCulture::FromStrftime(std::string_view format, std::string_view separatorChars,
                                                       char placeholder) {
    StrftimePattern result;
    auto literal = [&](char c) {
        bool candidate = separatorChars.find(c) != std::string_view::npos;
        // the first separator character seen is the culture's; it and its repeats become the placeholder
        if (candidate && (result.separator.empty() || result.separator == std::string(1, c))) {
            result.separator = std::string(1, c);
            result.pattern.push_back(placeholder);
        } else if (c == ' ') {
            result.pattern.push_back(' ');
        } else {
            result.pattern += '\'';
            result.pattern.push_back(c);
            result.pattern += '\'';
        }
    };
    auto expansion = [&](std::string_view pattern, char sep) {
        for (char c : pattern) {
            if (c == sep) {
                literal(c);
            } else {
                result.pattern.push_back(c);
            }
        }
    };
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%') {
            literal(c);
            continue;
        }
        ++i;
        bool unpadded = false;  // the "-" flag drops the leading zero
        while (i < format.size() && std::string_view("EO-_0^#").find(format[i]) != std::string_view::npos) {
            unpadded = unpadded || format[i] == '-';
            ++i;
        }
        if (i >= format.size()) break;
        auto field = [&](const char* padded) {
            result.pattern += unpadded ? std::string_view(padded).substr(0, 1) : std::string_view(padded);
        };
        switch (format[i]) {
            case 'd': field("dd"); break;
            case 'e': result.pattern += "d"; break;
            case 'm': field("MM"); break;
            case 'Y': result.pattern += "yyyy"; break;
            case 'y': result.pattern += "yy"; break;
            case 'H': field("HH"); break;
            case 'k': result.pattern += "H"; break;
            case 'I': field("hh"); break;
            case 'l': result.pattern += "h"; break;
            case 'M': field("mm"); break;
            case 'S': field("ss"); break;
            case 'p': case 'P': result.pattern += "tt"; break;
            case 'T': expansion("HH:mm:ss", ':'); break;
            case 'R': expansion("HH:mm", ':'); break;
            case 'r': expansion("hh:mm:ss tt", ':'); break;
            case 'D': expansion("MM/dd/yy", '/'); break;
            case 'F': expansion("yyyy-MM-dd", '-'); break;
            case 'n': case 't': result.pattern += " "; break;
            case '%': result.pattern += "'%'"; break;
            default: break;
        }
    }
    return result;
}

}  // namespace uikit
