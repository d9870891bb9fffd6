#include "scene/EightDirectionalAnimator.h"

#include <cmath>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "scene/DesignPivot.h"

namespace scene {

void EightDirectionalAnimator::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    designPivot = GetComponent<DesignPivot>();
}

int EightDirectionalAnimator::GetFacingIndex(engine::Vec2 d) {
    float angle = std::atan2(d.y, d.x) * 57.29578f;
    if (angle < 0) angle += 360.0f;
    if (!(angle < 360.0f) && !(angle >= 0.0f)) return 0;  // NaN heading
    if (angle < 67.5f) return 0;
    if (angle < 157.5f) return 3;
    if (angle < 247.5f) return 2;
    return 1;
}

void EightDirectionalAnimator::LoadDesign(const std::string& skin) {
    engine::Resources* res = GetScene().resources;
    sprites.clear();
    if (res) {
        // skins are server text: Resources rejects unsafe paths, which then read as missing
        for (const char* folder : {"Textures/Designs/moving/", "Textures/Designs/static/"}) {
            std::string path = folder + skin;
            if (res->Exists(path)) sprites = res->LoadAllSprites(path);
            if (!sprites.empty()) break;
        }
    }
    // a design without sprites shows nothing, not the look of the design it replaces
    if (sprites.empty())
        if (auto* r = spriteRenderer.Get()) r->SetSprite(nullptr);
    if (auto* pivot = designPivot.Get()) pivot->LoadDesign(skin);
    shownIndex = -1;
}

void EightDirectionalAnimator::SetDirection(engine::Vec2 direction) {
    facingIndex = GetFacingIndex(direction);
    Refresh();
}

void EightDirectionalAnimator::Refresh() {
    if (shownIndex != -1 && shownIndex == facingIndex) return;
    if (facingIndex < 0 || facingIndex >= static_cast<int>(sprites.size())) return;
    if (auto* r = spriteRenderer.Get()) r->SetSprite(sprites[facingIndex]);
    shownIndex = facingIndex;
    if (auto* pivot = designPivot.Get()) pivot->SetDirection(facingIndex);
}

}  // namespace scene
