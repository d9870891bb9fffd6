#include "hud/Quest.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void Quest::Refresh() { scene::LocalShipEvents::questsChanged.Raise(); }

void Quest::Awake() { scene::LocalShipEvents::questsChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
