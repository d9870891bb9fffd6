#pragma once
#include "engine/Component.h"

namespace hud {

// The cannon-ball button: refreshed whenever the local ship's state it shows changes. Only the
// subscription exists so far; the refresh itself comes with the unit.
class CannonBallsButton : public engine::Component {
public:
    // Asks every live cannon-ball button to refresh (the ship entity raises the same event).
    static void NotifyChanged();

    void Awake() override;

private:
    void OnRefreshRequested() {}
};

}  // namespace hud
