#pragma once
#include <vector>

#include "ui/Types.h"

namespace ui {

// Radii of the four corners, each with a horizontal and a vertical radius.
struct CornerRadii {
    Vec2 topLeft{}, topRight{}, bottomRight{}, bottomLeft{};
    bool Any() const {
        return topLeft.x > 0 || topRight.x > 0 || bottomRight.x > 0 || bottomLeft.x > 0 || topLeft.y > 0 ||
               topRight.y > 0 || bottomRight.y > 0 || bottomLeft.y > 0;
    }
    // Scales radii down so adjacent ones never overlap.
    CornerRadii FittedTo(const Rect& r) const;
    // Radii of the edge inset by the given widths.
    CornerRadii Inset(const Edges& e) const;
};

// Points of a rounded rectangle, clockwise on screen from the top-left arc. Each corner yields
// `segments + 1` points (or the same point repeated when its radius is 0), so two contours made with the
// same segment count pair up point by point. sideOfPoint (optional) gets the side each point belongs to
// (0 left, 1 top, 2 right, 3 bottom).
void RoundedRectContour(const Rect& r, const CornerRadii& radii, int segments, std::vector<Vec2>& out,
                        std::vector<int>* sideOfPoint = nullptr);
int CornerSegments(const CornerRadii& radii);

}  // namespace ui
