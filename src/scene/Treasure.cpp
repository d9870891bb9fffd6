#include "scene/Treasure.h"

#include "engine/Resources.h"
#include "engine/Scene.h"

namespace scene {

void Treasure::SetSkin(const std::string& name) {
    frames.clear();
    if (engine::Resources* r = Object().GetScene().resources) frames = r->LoadAllSprites("Textures/" + name);
    frameIndex = 0;
    frameCount = static_cast<int>(frames.size());
}

void Treasure::FixedUpdate() {
    if (frameCount <= 0) return;
    if (frameIndex >= frameCount) frameIndex = 0;
    if (engine::SpriteRenderer* r = sr.Get()) r->SetSprite(frames[frameIndex]);
    ++frameIndex;
}

}  // namespace scene
