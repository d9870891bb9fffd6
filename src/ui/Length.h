#pragma once
#include <cmath>

namespace ui {

enum class LengthUnit : unsigned char { Px, Percent, Auto };

// A style length: pixels, a percentage of a base, or auto. An unset property is an empty optional.
struct Length {
    float value = 0;
    LengthUnit unit = LengthUnit::Px;

    constexpr Length() = default;
    constexpr Length(float px) : value(px), unit(LengthUnit::Px) {}  // NOLINT: pixels are the common case
    constexpr Length(float v, LengthUnit u) : value(v), unit(u) {}

    static constexpr Length Px(float v) { return {v, LengthUnit::Px}; }
    static constexpr Length Percent(float v) { return {v, LengthUnit::Percent}; }
    static constexpr Length Auto() { return {0, LengthUnit::Auto}; }

    constexpr bool IsAuto() const { return unit == LengthUnit::Auto; }
    constexpr bool IsPercent() const { return unit == LengthUnit::Percent; }
    constexpr bool IsPx() const { return unit == LengthUnit::Px; }
    constexpr bool operator==(const Length&) const = default;

    // Pixels against a base; NaN when auto or when a percentage meets an unknown (NaN) base.
    float Resolve(float base) const {
        switch (unit) {
            case LengthUnit::Px: return value;
            case LengthUnit::Percent: return std::isnan(base) ? NAN : base * value / 100.0f;
            case LengthUnit::Auto: return NAN;
        }
        return NAN;
    }
};

constexpr Length Pct(float v) { return Length::Percent(v); }

}  // namespace ui
