#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the quest tracker is built: the ship entity calls it.
class Quest : public engine::Component {
public:
    static void Refresh() {}
};

}  // namespace hud
