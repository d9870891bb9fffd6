#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the start-attack button is built: the ship entity calls it.
class StartAttackButton : public engine::Component {
public:
    static void Refresh() {}
};

}  // namespace hud
