#pragma once
#include "engine/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's local space, turned and scaled with the object.
class BoxCollider2D : public Collider2D {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 s);

    void LocalOutline(std::vector<Vec2>& out) const override;

private:
    Vec2 size{1, 1};
};

}  // namespace engine
