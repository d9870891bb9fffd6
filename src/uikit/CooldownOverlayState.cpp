#include "uikit/CooldownOverlayState.h"

#include "ui/Element.h"
#include "ui/MeshGenerationContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace uikit {

void CooldownOverlayState::SetCooldown(int remaining, std::int64_t total) {
    float p = 0;
    if (total >= 1) p = std::clamp(static_cast<float>(remaining) / static_cast<float>(total), 0.0f, 1.0f);
    float tolerance = std::max(1e-06f * std::max(std::fabs(p), std::fabs(progress)),
                               8 * std::numeric_limits<float>::min());
    if (std::fabs(p - progress) < tolerance) return;
    progress = p;
    if (auto sweep = sweepElement.lock()) sweep->MarkDirtyRepaint();
}

std::vector<ui::Vec2> CooldownOverlayState::SweepPoints(const ui::Rect& r, float p) {
    std::vector<ui::Vec2> points;
    if (!(p > 0) || r.width <= 0 || r.height <= 0) return points;
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    const float corner = std::atan2(hw, hh) * 57.29578f;
    const float a = (1 - p) * 360.0f;
    const float rad = a * 0.017453292f;
    const float s = std::sin(rad), k = std::cos(rad);
    const float t = std::min(hw / std::max(std::fabs(s), 0.0001f), hh / std::max(std::fabs(k), 0.0001f));
    points.push_back({r.x + hw + s * t, r.y + hh - k * t});
    if (a < corner) points.push_back({r.x + r.width, r.y});
    if (a < 180 - corner) points.push_back({r.x + r.width, r.y + r.height});
    if (a < 180 + corner) points.push_back({r.x, r.y + r.height});
    if (a < 360 - corner) points.push_back({r.x, r.y});
    points.push_back({r.x + hw, r.y});
    return points;
}

void CooldownOverlayState::DrawSweep(ui::MeshGenerationContext& context) {
    const ui::Rect r = context.VisualElement().ContentRect();
    std::vector<ui::Vec2> points = SweepPoints(r, progress);
    if (points.empty()) return;
    std::vector<ui::Vertex> vertices;
    vertices.reserve(points.size() + 1);
    vertices.push_back({{r.x + r.width * 0.5f, r.y + r.height * 0.5f}, kTint, {}});
    for (const ui::Vec2& q : points) vertices.push_back({q, kTint, {}});
    const int n = static_cast<int>(points.size()) - 1;
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(n) * 3);
    for (int j = 0; j < n; ++j) {
        indices.push_back(0);
        indices.push_back(j + 1);
        indices.push_back(j + 2);
    }
    context.AddMesh(vertices, indices);
}

}  // namespace uikit
