#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace portal {

// The hub's button bar: the EVENTS button follows the local ship's running map events. Only the subscription exists so far; the page comes with its unit.
class PiratePortalButtons : public engine::Component {
public:
    static void SetEventsActive(std::uint8_t count);

    // Like the control panel, it wakes and runs after every other unit.
    int ExecutionOrder() const override { return 1; }
    void Awake() override;
};

}  // namespace portal
