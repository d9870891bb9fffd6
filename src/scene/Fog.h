#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

namespace scene {

class ShipRegistry;

// Keeps the fog's clear circle on the local ship.
class Fog : public engine::Component {
public:
    static constexpr const char* kPlayerPosition = "_PlayerWorldPosition";

    engine::Handle<ShipRegistry> playersNetwork;  // set in the scene
    engine::Handle<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;
    void Update() override;
};

}  // namespace scene
