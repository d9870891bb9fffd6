#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace network {

// An exact decimal number (prices, tributes), kept as its digits and the number of them after the point, so
// "4.99" stays 4.99 and never passes through a double.
class Decimal {
public:
    static constexpr int kMaxDigits = 40;

    Decimal() = default;  // 0

    // Reads JSON number syntax ("4.99", "-12", "1.5e3"); none for anything else or beyond kMaxDigits.
    static std::optional<Decimal> Parse(std::string_view text);

    // Plain notation with the scale it was written with: "4.99", "4.90", "1500", "-0.5".
    std::string ToString() const;
    double ToDouble() const;
    bool IsNegative() const { return negative; }
    int Scale() const { return scale; }

    // Numeric equality: 4.9 == 4.90.
    bool operator==(const Decimal& other) const;

private:
    bool negative = false;
    std::string digits = "0";  // no leading zeros (except "0" itself)
    int scale = 0;             // digits after the point
};

}  // namespace network
