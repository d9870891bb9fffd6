#include "hud/GunpowderBarrelButton.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void GunpowderBarrelButton::NotifyChanged() { scene::LocalShipEvents::gunpowderBarrelChanged.Raise(); }

void GunpowderBarrelButton::Awake() { scene::LocalShipEvents::gunpowderBarrelChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
