#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace scene {

class DesignPivot;

// Shows the design sprite of the facing nearest a movement direction. Facings: 0 up-right, 1 down-right,
// 2 down-left, 3 up-left, chosen by unequal sectors of the heading.
class EightDirectionalAnimator : public engine::Component {
public:
    EightDirectionalAnimator() : sprites(8) {}

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<DesignPivot> designPivot;
    int shownIndex = -1;
    int facingIndex = 0;

    void LoadDesign(const std::string& skin);
    void SetDirection(engine::Vec2 direction);
    static int GetFacingIndex(engine::Vec2 direction);
    void Refresh();

    void Awake() override;
    void Update() override { Refresh(); }
};

}  // namespace scene
