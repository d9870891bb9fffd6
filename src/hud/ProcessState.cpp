#include "hud/ProcessState.h"

#include "hud/Combats.h"
#include "hud/CurrenciesBox.h"
#include "hud/Map.h"
#include "hud/MapZoomSlider.h"
#include "hud/MiniMap.h"
#include "hud/PerformanceStats.h"
#include "hud/PortalPageRequests.h"
#include "hud/Quest.h"
#include "hud/Settings.h"
#include "hud/ShipDestroyedModal.h"
#include "hud/TextNotification.h"
#include "uikit/ProcessState.h"
#include "world/ProcessState.h"

namespace hud {

void ResetProcessState() {
    world::ResetProcessState();
    uikit::ResetProcessState();
    CurrenciesBox::ResetState();
    MiniMap::ResetState();
    Map::ResetState();
    MapZoomSlider::ResetState();
    Settings::showRequested.Clear();
    Settings::hideRequested.Clear();
    Combats::ResetState();
    PerformanceStats::ResetState();
    ShipDestroyedModal::ResetState();
    TextNotification::ResetState();
    Quest::ResetState();
    MapZoomSlider::ResetState();
    PortalPageRequests::ResetState();
    Settings::ResetState();
}

}  // namespace hud
