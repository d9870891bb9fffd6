#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the armor-plate button is built: the ship entity calls it.
class ArmorPlateButton : public engine::Component {
public:
    static void NotifyChanged() {}
};

}  // namespace hud
