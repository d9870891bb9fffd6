#pragma once
#include <cmath>
#include <limits>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const { float l = Length(); return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{}; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
        Vec2 d = to - from;
        float l = d.Length();
        if (l <= maxStep || l < 1e-9f) return to;
        return from + d / l * maxStep;
    }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
};

constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// To the nearest whole number, ties to the even neighbour (24.5 to 24, 25.5 to 26), written out so it does not
// depend on the floating-point environment's rounding mode.
inline double RoundHalfToEven(double v) {
    double below = std::floor(v);
    double fraction = v - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}
// Equal up to float rounding: the difference is below a millionth of the larger magnitude (and never below
// a few of the smallest floats), so a value written and read back counts as unchanged.
inline bool Approximately(float a, float b) {
    float larger = std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
    float tolerance = 1e-6f * larger;
    float floor = 8.0f * std::numeric_limits<float>::denorm_min();
    return std::fabs(b - a) < (tolerance > floor ? tolerance : floor);
}

}  // namespace engine
