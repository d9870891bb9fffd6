#pragma once
#include <vector>

#include "ui/Types.h"

namespace ui {

struct Vertex {
    Vec2 position;
    Color tint{1, 1, 1, 1};
    Vec2 uv{};
};

// Triangles in an element's own coordinates, optionally textured.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    void Clear() { vertices.clear(); indices.clear(); }
    void Append(const Mesh& o);
};

enum class FillRule { NonZero, OddEven };
enum class ArcDirection { Clockwise, CounterClockwise };
enum class LineJoin { Round, Miter };

// Vector drawing into a mesh: paths of lines and arcs, filled (anti-aliased coverage) or stroked.
// Angles are degrees, clockwise on screen from the +x axis.
class Painter2D {
public:
    explicit Painter2D(Mesh& out) : out(out) {}

    Color fillColor{1, 1, 1, 1};
    Color strokeColor{0, 0, 0, 1};
    float lineWidth = 1;

    void BeginPath();
    void MoveTo(Vec2 p);
    void LineTo(Vec2 p);
    void Arc(Vec2 center, float radius, float startDegrees, float endDegrees,
             ArcDirection direction = ArcDirection::Clockwise);
    void ClosePath();
    void Fill(FillRule rule = FillRule::NonZero);
    void Stroke();

private:
    struct SubPath {
        std::vector<Vec2> points;
        bool closed = false;
    };
    SubPath& Current();

    Mesh& out;
    std::vector<SubPath> paths;
};

}  // namespace ui
