#include "network/records/Decimal.h"

#include <cstdlib>

namespace network {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TakeDigits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) ++n;
    auto taken = text.substr(0, n);
    text.remove_prefix(n);
    return taken;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    auto whole = TakeDigits(text);
    if (whole.empty()) return std::nullopt;
    std::string_view fraction;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        fraction = TakeDigits(text);
        if (fraction.empty()) return std::nullopt;
    }
    long exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        bool negativeExponent = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negativeExponent = text.front() == '-';
            text.remove_prefix(1);
        }
        auto expDigits = TakeDigits(text);
        if (expDigits.empty() || expDigits.size() > 4) return std::nullopt;
        exponent = std::strtol(std::string(expDigits).c_str(), nullptr, 10);
        if (negativeExponent) exponent = -exponent;
    }
    if (!text.empty()) return std::nullopt;

    std::string all = std::string(whole) + std::string(fraction);
    long scale = static_cast<long>(fraction.size()) - exponent;
    if (scale < 0) {
        if (-scale > kMaxDigits) return std::nullopt;
        all.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }
    auto firstNonZero = all.find_first_not_of('0');
    // keep the digits that stand after the point, even when they are zeros ("0.50" has scale 2)
    std::size_t keepFrom = firstNonZero == std::string::npos ? all.size() : firstNonZero;
    std::size_t minLength = static_cast<std::size_t>(scale) + 1;
    if (all.size() - keepFrom < minLength) keepFrom = all.size() >= minLength ? all.size() - minLength : 0;
    all.erase(0, keepFrom);
    if (all.size() < minLength) all.insert(0, minLength - all.size(), '0');
    if (all.size() > static_cast<std::size_t>(kMaxDigits) + 1 || scale > kMaxDigits) return std::nullopt;
    d.digits = all;
    d.scale = static_cast<int>(scale);
    if (d.digits.find_first_not_of('0') == std::string::npos) d.negative = false;  // -0 is 0
    return d;
}

std::string Decimal::ToString() const {
    std::string out = negative ? "-" : "";
    std::string padded = digits;
    if (padded.size() <= static_cast<std::size_t>(scale)) padded.insert(0, scale + 1 - padded.size(), '0');
    std::size_t point = padded.size() - static_cast<std::size_t>(scale);
    out += padded.substr(0, point);
    if (scale > 0) out += "." + padded.substr(point);
    return out;
}

double Decimal::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

bool Decimal::operator==(const Decimal& other) const {
    auto normal = [](const Decimal& d) {
        std::string s = d.digits;
        int sc = d.scale;
        while (sc > 0 && s.size() > 1 && s.back() == '0') {
            s.pop_back();
            --sc;
        }
        return std::pair(s, sc);
    };
    return negative == other.negative && normal(*this) == normal(other);
}

}  // namespace network
