#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Types.h"

namespace ui {
class Element;
class MeshGenerationContext;
}

namespace uikit {

// The darkening pie of a recharging action: covers the remaining fraction of the element, clockwise, ending
// at 12 o'clock. Repaints only when the fraction really changes.
class CooldownOverlayState {
public:
    float progress = 0;
    // weak: callers keep the setter after the overlay may be gone
    std::weak_ptr<ui::Element> sweepElement;

    static constexpr ui::Color kTint{1, 1, 1, 0.22f};

    void SetCooldown(int remaining, std::int64_t total);
    void DrawSweep(ui::MeshGenerationContext& context);

    // The outline of the covered part: the edge point, the corners passed, then the top centre. Empty when
    // nothing is covered.
    static std::vector<ui::Vec2> SweepPoints(const ui::Rect& rect, float p);
};

}  // namespace uikit
