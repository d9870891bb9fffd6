#include "portal/PiratePortalButtons.h"

#include "scene/LocalShipEvents.h"

namespace portal {

void PiratePortalButtons::SetEventsActive(std::uint8_t) {}

void PiratePortalButtons::Awake() { scene::LocalShipEvents::mapEventsCountChanged.Add(this, &PiratePortalButtons::SetEventsActive); }

}  // namespace portal
