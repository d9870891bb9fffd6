#include "scene/DesignPivot.h"

#include "engine/Resources.h"
#include "engine/Scene.h"

namespace scene {

namespace {
// Axis of the ship's hull on screen for each facing.
constexpr engine::Vec2 kAxis[4] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
}  // namespace

void DesignPivot::LoadDesign(const std::string& skin) {
    engine::Resources* res = GetScene().resources;
    ApplyDesign(res ? MapEntityDesignData::Load(*res, skin) : std::nullopt);
}

void DesignPivot::ApplyDesign(std::optional<MapEntityDesignData> data) {
    designData = std::move(data);
    GetTransform().SetLocalPosition({0, 0});
    GetTransform().SetZ(0);
    SetEnabled(designData.has_value());
    if (!designData) return;
    for (std::size_t i = 0; i < cannons.size() && i < MapEntityDesignData::kFacings; ++i)
        if (auto* c = cannons[i].Get()) {
            c->transform.SetLocalPosition(designData->cannonPositions[i]);
            c->transform.SetZ(0);
        }
}

void DesignPivot::SetDirection(int facing) {
    if (!designData || facing < 0 || facing >= static_cast<int>(MapEntityDesignData::kFacings)) return;
    GetTransform().SetLocalPosition(designData->position[facing]);
    GetTransform().SetZ(0);
    directionIndex = facing;
}

engine::Vec2 DesignPivot::GetMuzzlePosition(engine::Vec2 target, bool& mirrored) const {
    mirrored = false;
    engine::Vec2 p = GetTransform().Position();
    int i = directionIndex;
    const engine::SceneObject* cannon =
        (i >= 0 && i < static_cast<int>(cannons.size())) ? cannons[i].Get() : nullptr;
    engine::Vec2 c = cannon ? cannon->transform.Position() : p;
    engine::Vec2 axis = kAxis[(i >= 0 && i < 4) ? i : 0];
    engine::Vec2 n{-axis.y, axis.x};
    float sc = engine::Vec2::Dot(n, c - p);
    float st = engine::Vec2::Dot(n, target - p);
    mirrored = sc * st < 0;
    if (!mirrored) return c;
    float k = 2 * sc / (axis.x * axis.x + axis.y * axis.y);
    return p + (c - p) - n * k;
}

void DesignPivot::Update() {
    if (!designData) return;
    if (snapPosition) {
        snapPosition = false;
        if (directionIndex >= 0 && directionIndex < 4) designData->position[directionIndex] = GetTransform().LocalPosition();
    }
    if (snapCannonPosition) {
        snapCannonPosition = false;
        for (std::size_t i = 0; i < cannons.size() && i < MapEntityDesignData::kFacings; ++i)
            if (auto* c = cannons[i].Get()) designData->cannonPositions[i] = c->transform.LocalPosition();
    }
}

}  // namespace scene
