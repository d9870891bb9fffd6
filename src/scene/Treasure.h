#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace scene {

// A treasure's sprite loop, one frame per fixed step.
class Treasure : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> sr;  // set in the template

    std::vector<std::shared_ptr<engine::Sprite>> frames;
    int frameIndex = 0;
    int frameCount = 0;

    void SetSkin(const std::string& name);
    void FixedUpdate() override;
};

}  // namespace scene
