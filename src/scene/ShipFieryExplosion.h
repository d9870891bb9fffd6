#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

namespace scene {

// The wreck of a destroyed ship: planks and flames fade out together over six seconds, then it goes.
class ShipFieryExplosion : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> planksSr;     // set in the template
    engine::Handle<engine::SpriteRenderer> explosionSr;  // set in the template
    float duration = 6;
    float elapsed = 0;

    void Update() override;
};

}  // namespace scene
