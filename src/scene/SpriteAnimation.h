#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace scene {

// A sprite loop stepped once per fixed step: round and round, or back and forth.
class SpriteAnimation : public engine::Component {
public:
    float speed = 1;  // kept for templates; the loop runs at the fixed step
    bool bouncing = true;
    std::string spritesheetPath;

    engine::SpriteRenderer* spriteRenderer = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    int frameIndex = 0;
    bool goingBack = false;

    void Start() override;
    void FixedUpdate() override;
    // One fixed step of the loop.
    void Step();
};

}  // namespace scene
