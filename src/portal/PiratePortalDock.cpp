#include "portal/PiratePortalDock.h"

#include "scene/LocalShipEvents.h"

namespace portal {

void PiratePortalDock::SetPvpPoints(std::uint32_t) {}

void PiratePortalDock::Awake() { scene::LocalShipEvents::pvpPointsChanged.Add(this, &PiratePortalDock::SetPvpPoints); }

}  // namespace portal
