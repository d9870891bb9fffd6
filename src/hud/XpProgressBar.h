#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "uikit/UIFactory.h"

namespace hud {

// The control panel's XP bar: follows the local ship's XP and level. The panel places the bar.
class XpProgressBar : public engine::Component {
public:
    static constexpr ui::Color kFillTint{0.0471f, 0.4392f, 0.9843f, 1};
    static inline uikit::UIFactory::ProgressBarParts progressBar;

    // The fill shows xp of xpForNextLevel, at most full; at the last level (xpForNextLevel 0) it is full and
    // the text keeps the XP and the level alone.
    static void SetXp(std::uint32_t xp, std::uint32_t xpForNextLevel, std::uint8_t level);

    static void ResetState();
    void Awake() override;
};

}  // namespace hud
