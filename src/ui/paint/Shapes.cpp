#include "ui/paint/Shapes.h"

#include <algorithm>
#include <cmath>

namespace ui {

CornerRadii CornerRadii::FittedTo(const Rect& r) const {
    CornerRadii c = *this;
    float f = 1.0f;
    auto fit = [&](float a, float b, float side) {
        if (a + b > side && a + b > 0) f = std::min(f, side / (a + b));
    };
    fit(c.topLeft.x, c.topRight.x, r.width);
    fit(c.bottomLeft.x, c.bottomRight.x, r.width);
    fit(c.topLeft.y, c.bottomLeft.y, r.height);
    fit(c.topRight.y, c.bottomRight.y, r.height);
    for (Vec2* v : {&c.topLeft, &c.topRight, &c.bottomRight, &c.bottomLeft}) *v = *v * f;
    return c;
}

CornerRadii CornerRadii::Inset(const Edges& e) const {
    auto sub = [](Vec2 v, float x, float y) { return Vec2{std::max(0.0f, v.x - x), std::max(0.0f, v.y - y)}; };
    return {sub(topLeft, e.left, e.top), sub(topRight, e.right, e.top), sub(bottomRight, e.right, e.bottom),
            sub(bottomLeft, e.left, e.bottom)};
}

int CornerSegments(const CornerRadii& radii) {
    float m = std::max({radii.topLeft.x, radii.topLeft.y, radii.topRight.x, radii.topRight.y, radii.bottomRight.x,
                        radii.bottomRight.y, radii.bottomLeft.x, radii.bottomLeft.y});
    return std::clamp(static_cast<int>(m / 2.0f), 2, 16);
}

void RoundedRectContour(const Rect& r, const CornerRadii& radii, int segments, std::vector<Vec2>& out,
                        std::vector<int>* sideOfPoint) {
    struct Corner {
        Vec2 radius;
        Vec2 center;
        float startDeg;
        int firstSide, secondSide;
    };
    const Corner corners[4] = {
        {radii.topLeft, {r.x + radii.topLeft.x, r.y + radii.topLeft.y}, 180, 0, 1},
        {radii.topRight, {r.x + r.width - radii.topRight.x, r.y + radii.topRight.y}, 270, 1, 2},
        {radii.bottomRight, {r.x + r.width - radii.bottomRight.x, r.y + r.height - radii.bottomRight.y}, 0, 2, 3},
        {radii.bottomLeft, {r.x + radii.bottomLeft.x, r.y + r.height - radii.bottomLeft.y}, 90, 3, 0},
    };
    for (const Corner& c : corners) {
        for (int i = 0; i <= segments; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(segments);
            float a = (c.startDeg + 90.0f * t) * engine::kDeg2Rad;
            out.push_back({c.center.x + std::cos(a) * c.radius.x, c.center.y + std::sin(a) * c.radius.y});
            if (sideOfPoint) sideOfPoint->push_back(t < 0.5f ? c.firstSide : c.secondSide);
        }
    }
}

}  // namespace ui
