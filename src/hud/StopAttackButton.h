#pragma once
#include "engine/Component.h"

namespace hud {

// The stop-attack button: refreshed whenever the local ship's state it shows changes. Only the
// subscription exists so far; the refresh itself comes with the unit.
class StopAttackButton : public engine::Component {
public:
    // Asks every live stop-attack button to refresh (the ship entity raises the same event).
    static void Refresh();

    void Awake() override;

private:
    void OnRefreshRequested() {}
};

}  // namespace hud
