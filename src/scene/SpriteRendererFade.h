#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

namespace scene {

// Fades a sprite renderer's alpha from 0 to 1 (fade-in) or 1 to 0 (fade-out), then calls back every frame
// until the callback removes it.
class SpriteRendererFade : public engine::Component {
public:
    static constexpr int kFadeOut = 0;
    static constexpr int kFadeIn = 1;

    int fadeType = kFadeOut;
    engine::Handle<engine::SpriteRenderer> renderer;
    std::function<void()> onDone;
    float elapsed = 0;
    float duration = 0;

    // false (and an error in the log) for a fade type other than 0 or 1.
    bool Begin(int type, engine::SpriteRenderer* target, float seconds, std::function<void()> callback);
    void Update() override;
    // One frame of the given length.
    void Tick(float dt);
};

}  // namespace scene
