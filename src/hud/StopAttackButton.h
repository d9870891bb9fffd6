#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the stop-attack button is built: the ship entity calls it.
class StopAttackButton : public engine::Component {
public:
    static void Refresh() {}
};

}  // namespace hud
