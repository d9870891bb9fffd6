#include "hud/SpecialButton.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void SpecialButton::Refresh() { scene::LocalShipEvents::specialChanged.Raise(); }

void SpecialButton::Awake() { scene::LocalShipEvents::specialChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
