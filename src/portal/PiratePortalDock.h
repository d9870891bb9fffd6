#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace portal {

// Stub until the dock page is built: the local ship forwards its PvP points.
class PiratePortalDock : public engine::Component {
public:
    static void SetPvpPoints(std::uint32_t /*points*/) {}
};

}  // namespace portal
