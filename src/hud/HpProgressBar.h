#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "uikit/UIFactory.h"

namespace world {
class ActionsNetwork;
}

namespace hud {

// The control panel's HP bar: follows the local ship's HP. The panel places the bar.
class HpProgressBar : public engine::Component {
public:
    static inline uikit::UIFactory::ProgressBarParts progressBar;
    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene; the bar does not read it

    // The fill shows hp of maxHp, at most full and empty when maxHp is 0; the right text both numbers.
    static void SetHp(std::uint32_t hp, std::uint32_t maxHp);

    static void ResetState();
    void Awake() override;
};

}  // namespace hud
