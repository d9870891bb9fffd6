#include "hud/TextNotification.h"

#include "scene/LocalShipEvents.h"

namespace hud {

void TextNotification::Refresh() { scene::LocalShipEvents::notificationsChanged.Raise(); }

void TextNotification::Awake() { scene::LocalShipEvents::notificationsChanged.Add(this, [this] { OnRefreshRequested(); }); }

}  // namespace hud
