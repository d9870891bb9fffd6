#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/TextMesh.h"

namespace scene {

// The floating number of a hit: rises one unit over its life, coloured by the hit's kind.
class MapDamageText : public engine::Component {
public:
    static constexpr int kFlagLarger = 1;
    static constexpr int kFlagBarrel = 2;
    static constexpr int kFlagShield = 4;
    static constexpr float kLargerScale = 1.18f;

    engine::Handle<engine::TextMesh> damageText;
    // Colour 1 is the top of the text's gradient, colour 2 the bottom.
    engine::Color barrelColor1{1, 0.55f, 0.1f, 1}, barrelColor2{0.8f, 0.2f, 0, 1};
    engine::Color healingColor1{0.5f, 1, 0.5f, 1}, healingColor2{0.1f, 0.7f, 0.2f, 1};
    engine::Color shieldColor1{0.6f, 0.85f, 1, 1}, shieldColor2{0.2f, 0.45f, 0.9f, 1};
    engine::Color barrelAndShieldColor1{1, 0.6f, 1, 1}, barrelAndShieldColor2{0.6f, 0.2f, 0.9f, 1};
    float lifetime = 2.5f;
    float elapsed = 0;
    engine::Vec2 startPosition, endPosition;

    void Setup(float damage, int flags);
    // The number as it is shown: plain decimal, "+" and the amount for healing.
    static std::string FormatDamage(float damage);

    void Awake() override;
    void Update() override;

private:
    void SetColors(engine::Color top, engine::Color bottom);
    bool setUp = false;
};

}  // namespace scene
