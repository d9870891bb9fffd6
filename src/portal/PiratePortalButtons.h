#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace portal {

// Stub until the portal button bar is built: the local ship forwards its running map-event count.
class PiratePortalButtons : public engine::Component {
public:
    static void SetEventsActive(std::uint8_t /*count*/) {}
};

}  // namespace portal
