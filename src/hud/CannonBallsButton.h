#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the cannon-ball button is built: the ship entity calls it.
class CannonBallsButton : public engine::Component {
public:
    static void NotifyChanged() {}
};

}  // namespace hud
