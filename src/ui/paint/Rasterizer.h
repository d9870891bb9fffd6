#pragma once
#include <vector>

#include "ui/Painter2D.h"

namespace ui {

// Anti-aliased coverage of closed polygons (4 sub-scanlines, exact horizontal coverage), emitted as runs
// of equal coverage: one quad per run, tinted with the colour times the coverage.
class Rasterizer {
public:
    static void Fill(const std::vector<std::vector<Vec2>>& polygons, FillRule rule, Color color, Mesh& out);
};

}  // namespace ui
