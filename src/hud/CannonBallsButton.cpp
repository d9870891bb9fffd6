#include "hud/CannonBallsButton.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void CannonBallsButton::NotifyChanged() { scene::LocalShipEvents::cannonBallsChanged.Raise(); }

void CannonBallsButton::Awake() { scene::LocalShipEvents::cannonBallsChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
