#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the logout countdown is built: the ship entity calls it.
class Logout : public engine::Component {
public:
    static void Refresh() {}
};

}  // namespace hud
