#pragma once
#include <cmath>

namespace devserver {

// A point or direction on the sea, in world units.
struct Point {
    float x = 0, y = 0;

    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Point&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    float DistanceTo(Point o) const { return (*this - o).Length(); }
};

}  // namespace devserver
