#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the gunpowder-barrel button is built: the ship entity calls it.
class GunpowderBarrelButton : public engine::Component {
public:
    static void NotifyChanged() {}
};

}  // namespace hud
