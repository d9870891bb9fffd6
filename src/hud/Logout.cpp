#include "hud/Logout.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void Logout::Refresh() { scene::LocalShipEvents::loggingOutChanged.Raise(); }

void Logout::Awake() { scene::LocalShipEvents::loggingOutChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
