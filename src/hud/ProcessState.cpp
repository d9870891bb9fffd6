#include "hud/ProcessState.h"

#include "hud/Combats.h"
#include "hud/CurrenciesBox.h"
#include "hud/MapZoomSlider.h"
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
