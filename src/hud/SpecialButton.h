#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the special button is built: the ship entity calls it.
class SpecialButton : public engine::Component {
public:
    static void Refresh() {}
};

}  // namespace hud
