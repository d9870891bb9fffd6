#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the HP bar of the control panel is built: the ship entity calls it.
class HpProgressBar : public engine::Component {
public:
    static void SetHp(std::uint32_t /*hp*/, std::uint32_t /*maxHp*/) {}
};

}  // namespace hud
