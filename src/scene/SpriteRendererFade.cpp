#include "scene/SpriteRendererFade.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace scene {

bool SpriteRendererFade::Begin(int type, engine::SpriteRenderer* target, float seconds, std::function<void()> callback) {
    if (type < kFadeOut || type > kFadeIn) {
        engine::Log::Error("fadeType must be 0 (fade-out) or 1 (fade-in).");
        return false;
    }
    fadeType = type;
    renderer = target;
    duration = seconds;
    onDone = std::move(callback);
    elapsed = 0;
    return true;
}

void SpriteRendererFade::Update() { Tick(static_cast<float>(GetTime().deltaTime)); }

void SpriteRendererFade::Tick(float dt) {
    if (elapsed < duration) {
        elapsed += dt;
        if (engine::SpriteRenderer* r = renderer.Get()) {
            float p = engine::Clamp01(duration > 0 ? elapsed / duration : 1.0f);
            r->color.a = fadeType == kFadeIn ? p : 1 - p;
        }
        return;
    }
    // the callback may destroy this component: keep it alive for the call
    if (onDone) {
        auto call = onDone;
        call();
    }
}

}  // namespace scene
