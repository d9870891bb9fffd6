#pragma once
#include "engine/Component.h"

namespace hud {

// The gunpowder-barrel button: refreshed whenever the local ship's state it shows changes. Only the
// subscription exists so far; the refresh itself comes with the unit.
class GunpowderBarrelButton : public engine::Component {
public:
    // Asks every live gunpowder-barrel button to refresh (the ship entity raises the same event).
    static void NotifyChanged();

    void Awake() override;

private:
    void OnRefreshRequested() {}
};

}  // namespace hud
