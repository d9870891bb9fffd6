#include "hud/StartAttackButton.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void StartAttackButton::Refresh() { scene::LocalShipEvents::startAttackChanged.Raise(); }

void StartAttackButton::Awake() { scene::LocalShipEvents::startAttackChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
