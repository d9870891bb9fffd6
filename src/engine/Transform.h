#pragma once
#include "engine/Math.h"

namespace engine {

class SceneObject;

// Placement of a scene object relative to its parent: position, rotation about z (degrees) and scale.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}

    Vec2 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec2 p) { localPosition = p; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 s) { localScale = s; }
    // Depth kept for cameras and ordering ties; the world is flat.
    float Z() const { return z; }
    void SetZ(float value) { z = value; }

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;

    // Local point of this object to world, and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

private:
    SceneObject& owner;
    Vec2 localPosition{};
    float localRotation = 0;
    Vec2 localScale{1, 1};
    float z = 0;
};

}  // namespace engine
