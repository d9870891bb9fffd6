#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// The control panel's XP bar: follows the local ship's XP and level. Only the subscription exists so far; the
// bar comes with the control panel.
class XpProgressBar : public engine::Component {
public:
    static void SetXp(std::uint32_t xp, std::uint32_t xpForNextLevel, std::uint8_t level);

    void Awake() override;
};

}  // namespace hud
