#include "engine/Transform.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace engine {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
const Transform* ParentTransform(const SceneObject& o) { return o.Parent() ? &o.Parent()->transform : nullptr; }
}  // namespace

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 p = Rotate({local.x * localScale.x, local.y * localScale.y}, localRotation) + localPosition;
    const Transform* parent = ParentTransform(owner);
    return parent ? parent->TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Transform* parent = ParentTransform(owner);
    Vec2 p = parent ? parent->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localRotation);
    return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0};
}

Vec2 Transform::Position() const {
    const Transform* parent = ParentTransform(owner);
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec2 world) {
    const Transform* parent = ParentTransform(owner);
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform(owner);
    return (parent ? parent->Rotation() : 0.0f) + localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentTransform(owner);
    localRotation = worldDegrees - (parent ? parent->Rotation() : 0.0f);
}

Vec2 Transform::LossyScale() const {
    const Transform* parent = ParentTransform(owner);
    Vec2 s = parent ? parent->LossyScale() : Vec2{1, 1};
    return {s.x * localScale.x, s.y * localScale.y};
}

}  // namespace engine
