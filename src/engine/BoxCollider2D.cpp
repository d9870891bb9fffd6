#include "engine/BoxCollider2D.h"

#include "engine/Log.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 s) {
    if (!(s.x > 0) || !(s.y > 0)) {
        Log::Warning("BoxCollider2D: size must be positive");
        return;
    }
    if (s == size) return;
    size = s;
    ShapeChanged();
}

void BoxCollider2D::LocalOutline(std::vector<Vec2>& out) const {
    Vec2 h = size * 0.5f;
    out = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y}, offset + Vec2{-h.x, h.y}};
}

}  // namespace engine
