#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the ship-destroyed dialog is built: the ship entity calls it.
class ShipDestroyedModal : public engine::Component {
public:
    static void Show() {}
};

}  // namespace hud
