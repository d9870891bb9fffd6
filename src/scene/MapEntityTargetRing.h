#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"
#include "scene/TargetRingType.h"

namespace scene {

// The ring under a ship: the local ship, an enemy or the selected target.
class MapEntityTargetRing : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> targetRing;

    void Show(TargetRingType type);
    void Hide();

    void Awake() override;
};

}  // namespace scene
