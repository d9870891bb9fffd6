#include "hud/HarpoonsButton.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void HarpoonsButton::NotifyChanged() { scene::LocalShipEvents::harpoonsChanged.Raise(); }

void HarpoonsButton::Awake() { scene::LocalShipEvents::harpoonsChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
