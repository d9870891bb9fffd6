#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the XP bar of the control panel is built: the ship entity calls it.
class XpProgressBar : public engine::Component {
public:
    static void SetXp(std::uint32_t /*levelXp*/, std::uint32_t /*maxXp*/, std::uint8_t /*level*/) {}
};

}  // namespace hud
