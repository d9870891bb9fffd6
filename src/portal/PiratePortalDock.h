#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace portal {

// The dock page: shows the local ship's PvP points. Only the subscription exists so far; the page comes with its unit.
class PiratePortalDock : public engine::Component {
public:
    static void SetPvpPoints(std::uint32_t points);

    void Awake() override;
};

}  // namespace portal
