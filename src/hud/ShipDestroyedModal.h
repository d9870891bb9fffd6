#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "scene/LocalShipEvents.h"

namespace hud {

// The dialog shown when the local ship is destroyed. Only the subscription exists so far; the dialog comes with
// its unit.
class ShipDestroyedModal : public engine::Component {
public:
    // Raised by Show and by the ship registry when the local ship is destroyed.
    static inline engine::Event<>& showRequested = scene::LocalShipEvents::destroyed;

    static void Show() { showRequested.Raise(); }

    void Awake() override;

private:
    void OnShowRequested() {}
};

}  // namespace hud
