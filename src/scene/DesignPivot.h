#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "scene/MapEntityDesignData.h"

namespace scene {

// Moves the design sprite by its design's offset for the shown facing and places the cannon points.
class DesignPivot : public engine::Component {
public:
    bool snapPosition = false;
    bool snapCannonPosition = false;
    std::vector<engine::Handle<engine::SceneObject>> cannons;  // one per facing
    std::optional<MapEntityDesignData> designData;
    int directionIndex = 0;

    void LoadDesign(const std::string& skin);
    // Same as LoadDesign with an asset already at hand (none: no offsets).
    void ApplyDesign(std::optional<MapEntityDesignData> data);
    void SetDirection(int facing);
    // World point a shot at target starts from; mirrored tells whether the cannon was reflected across the
    // ship's axis to the target's side.
    engine::Vec2 GetMuzzlePosition(engine::Vec2 target, bool& mirrored) const;

    void Update() override;
};

}  // namespace scene
