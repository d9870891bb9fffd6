#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A 2D collider on an object: the physics world (Physics2D) picks it up while it is enabled, places it at the
// object's world placement each step and reports its contacts. Every collider only detects overlaps (no
// collision response): the ships are moved by their paths, not by forces. A trigger's contacts call
// OnTriggerEnter2D / OnTriggerStay2D / OnTriggerExit2D on the components of both objects.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};

    // The outline in the object's local space (before its scale), counter-clockwise.
    virtual void LocalOutline(std::vector<Vec2>& out) const = 0;
    // Bumped whenever the outline changes so the world rebuilds the shape.
    unsigned ShapeVersion() const { return shapeVersion; }

    void OnEnable() override;
    void OnDisable() override;

    // Enabled colliders of every scene, in the order they were enabled.
    static const std::vector<Collider2D*>& Enabled() { return enabledList; }

protected:
    void ShapeChanged() { ++shapeVersion; }

private:
    unsigned shapeVersion = 0;
    static inline std::vector<Collider2D*> enabledList;
};

}  // namespace engine
