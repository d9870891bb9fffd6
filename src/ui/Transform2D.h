#pragma once
#include <cmath>

#include "ui/Types.h"

namespace ui {

// Affine map p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Transform2D Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise on screen (y grows downwards).
    static Transform2D Rotation(float degrees) {
        float r = degrees * engine::kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // this * o: apply o first, then this.
    Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    Transform2D Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.0f / det;
        Transform2D r{d * id, -b * id, -c * id, a * id, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    bool IsTranslationOnly() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    // Axis-aligned bounds of a transformed rectangle.
    Rect MapRect(const Rect& r) const {
        Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.x + r.width, r.y}), Apply({r.x, r.y + r.height}),
                     Apply({r.x + r.width, r.y + r.height})};
        float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::fmin(x0, q.x);
            y0 = std::fmin(y0, q.y);
            x1 = std::fmax(x1, q.x);
            y1 = std::fmax(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace ui
