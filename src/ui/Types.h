#pragma once
#include "engine/Math.h"

namespace ui {

// The toolkit shares the engine's plain value types.
using Vec2 = engine::Vec2;
using Color = engine::Color;
using Rect = engine::Rect;

// Four values, one per side (margins, paddings, border widths, nine-slice borders).
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const Edges&) const = default;
    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
};

}  // namespace ui
