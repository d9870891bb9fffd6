#include "hud/StopAttackButton.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void StopAttackButton::Refresh() { scene::LocalShipEvents::stopAttackChanged.Raise(); }

void StopAttackButton::Awake() { scene::LocalShipEvents::stopAttackChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
