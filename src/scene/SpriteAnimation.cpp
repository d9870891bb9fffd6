#include "scene/SpriteAnimation.h"

#include "engine/Resources.h"
#include "engine/Scene.h"

namespace scene {

void SpriteAnimation::Start() {
    spriteRenderer = Object().GetComponent<engine::SpriteRenderer>();
    if (engine::Resources* r = Object().GetScene().resources) frames = r->LoadAllSprites(spritesheetPath);
    frameIndex = 0;
}

void SpriteAnimation::FixedUpdate() { Step(); }

void SpriteAnimation::Step() {
    int n = static_cast<int>(frames.size());
    if (n == 0) return;
    if (frameIndex < 0 || frameIndex >= n) frameIndex = 0;
    if (spriteRenderer) spriteRenderer->SetSprite(frames[frameIndex]);
    if (n == 1) return;
    if (!bouncing) {
        frameIndex = (frameIndex + 1) % n;
        return;
    }
    if (frameIndex >= n - 1) goingBack = true;
    else if (frameIndex <= 0) goingBack = false;
    frameIndex += goingBack ? -1 : 1;
}

}  // namespace scene
