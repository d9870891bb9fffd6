#pragma once
#include "engine/Component.h"

namespace hud {

// The repair button: refreshed whenever the local ship's state it shows changes. Only the
// subscription exists so far; the refresh itself comes with the unit.
class ToggleRepairButton : public engine::Component {
public:
    // Asks every live repair button to refresh (the ship entity raises the same event).
    static void Refresh();

    void Awake() override;

private:
    void OnRefreshRequested() {}
};

}  // namespace hud
