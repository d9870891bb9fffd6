#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace scene {

// Plays every sprite under a resource path as frames on a sprite renderer (treasures, boarding and other
// effect templates).
class ParticleSheetPlayer : public engine::Component {
public:
    std::string texturePath = "Textures/";
    engine::Handle<engine::SpriteRenderer> target;  // none: the own renderer
    int framesPerSecond = 30;
    bool loop = true;
    bool bounce = false;
    bool playOnEnable = true;

    std::vector<std::shared_ptr<engine::Sprite>> frames;
    float time = 0;
    bool playing = false;

    void Play();
    void Stop();
    void Configure(engine::SpriteRenderer* renderer, std::string path, int fps, bool loopFrames, bool bounceFrames);
    void LoadFrames();

    // Numbered names (trailing digits) by number, then by name ignoring case; every numbered name before
    // every unnumbered one; unnumbered names by name ignoring case. Exact ties fall back to the bytes.
    static bool CompareFrameNames(std::string_view a, std::string_view b);
    // The number formed by the trailing digits; -1 without any, or when they do not fit 32 bits.
    static long long GetTrailingNumber(std::string_view name);
    // The frame shown in slot f of n frames; -1 once a non-looping sheet is over.
    static int FrameForSlot(long long f, int n, bool loopFrames, bool bounceFrames);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(int index);
    void StopAndClear();
    bool inPlay = false;  // Play enables the component, whose OnEnable would play again
};

}  // namespace scene
