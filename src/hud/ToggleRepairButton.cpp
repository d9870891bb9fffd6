#include "hud/ToggleRepairButton.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void ToggleRepairButton::Refresh() { scene::LocalShipEvents::repairChanged.Raise(); }

void ToggleRepairButton::Awake() { scene::LocalShipEvents::repairChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
