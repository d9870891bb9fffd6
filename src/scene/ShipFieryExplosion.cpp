#include "scene/ShipFieryExplosion.h"

#include "engine/Scene.h"

namespace scene {

void ShipFieryExplosion::Update() {
    elapsed += static_cast<float>(GetTime().deltaTime);
    float a = 1 - engine::Clamp01(elapsed / duration);
    if (engine::SpriteRenderer* planks = planksSr.Get()) {
        engine::Color c = planks->color;
        c.a = a;
        planks->color = c;
        if (engine::SpriteRenderer* flames = explosionSr.Get()) flames->color = c;
    }
    if (elapsed >= duration) GetScene().Destroy(&Object());
}

}  // namespace scene
