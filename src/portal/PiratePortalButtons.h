#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace portal {

// The hub's button bar: the EVENTS button follows the local ship's running map events. Only the subscription exists so far; the page comes with its unit.
class PiratePortalButtons : public engine::Component {
public:
    static void SetEventsActive(std::uint8_t count);

    void Awake() override;
};

}  // namespace portal
