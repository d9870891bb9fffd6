#include "scene/MapDamageText.h"

#include <cmath>
#include <cstdio>

#include "engine/Scene.h"

namespace scene {

std::string MapDamageText::FormatDamage(float damage) {
    bool healing = damage < 0;
    double v = std::fabs(static_cast<double>(damage));
    char buf[64];
    if (std::isfinite(v) && v == std::floor(v) && v < 1e18) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", v);
        // trailing zeros add nothing to a number on the map
        std::string s = buf;
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return (healing ? "+" : "") + s;
    }
    return (healing ? "+" : "") + std::string(buf);
}

void MapDamageText::Awake() { GetScene().Destroy(&Object(), lifetime); }

void MapDamageText::SetColors(engine::Color top, engine::Color bottom) {
    engine::TextMesh* text = damageText.Get();
    if (!text) return;
    text->enableVertexGradient = true;
    text->colorGradient = {top, top, bottom, bottom};
}

void MapDamageText::Setup(float damage, int flags) {
    startPosition = GetTransform().Position();
    endPosition = startPosition + engine::Vec2{0, 1};
    elapsed = 0;
    setUp = true;
    engine::TextMesh* text = damageText.Get();
    if (text && (flags & kFlagLarger)) text->fontSize *= kLargerScale;
    if (damage < 0) {
        SetColors(healingColor1, healingColor2);
    } else if ((flags & kFlagBarrel) && (flags & kFlagShield)) {
        SetColors(barrelAndShieldColor1, barrelAndShieldColor2);
    } else if (flags & kFlagBarrel) {
        SetColors(barrelColor1, barrelColor2);
    } else if (flags & kFlagShield) {
        SetColors(shieldColor1, shieldColor2);
    }
    if (text) text->SetText(FormatDamage(damage));
}

void MapDamageText::Update() {
    // before set-up nothing moves; a flag, not a zero end point, since a hit at (0, -1) ends at the origin
    if (!setUp) return;
    elapsed += static_cast<float>(GetTime().deltaTime);
    float t = engine::Clamp01(lifetime > 0 ? elapsed / lifetime : 1.0f);
    GetTransform().SetPosition(engine::Vec2::Lerp(startPosition, endPosition, t));
}

}  // namespace scene
