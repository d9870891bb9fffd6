#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// The control panel's HP bar: follows the local ship's HP. Only the subscription exists so far; the bar comes
// with the control panel.
class HpProgressBar : public engine::Component {
public:
    static void SetHp(std::uint32_t hp, std::uint32_t maxHp);

    void Awake() override;
};

}  // namespace hud
