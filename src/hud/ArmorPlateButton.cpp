#include "hud/ArmorPlateButton.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void ArmorPlateButton::NotifyChanged() { scene::LocalShipEvents::armorPlateChanged.Raise(); }

void ArmorPlateButton::Awake() { scene::LocalShipEvents::armorPlateChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
