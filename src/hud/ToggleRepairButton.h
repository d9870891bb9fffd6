#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the repair button is built: the ship entity calls it.
class ToggleRepairButton : public engine::Component {
public:
    static void Refresh() {}
};

}  // namespace hud
