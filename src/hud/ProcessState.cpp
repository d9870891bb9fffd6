#include "hud/ProcessState.h"

#include "hud/CurrenciesBox.h"
#include "hud/MapZoomSlider.h"
#include "hud/PortalPageRequests.h"
#include "hud/Settings.h"
#include "uikit/ProcessState.h"
#include "world/ProcessState.h"

namespace hud {

void ResetProcessState() {
    world::ResetProcessState();
    uikit::ResetProcessState();
    CurrenciesBox::ResetState();
    MapZoomSlider::ResetState();
    PortalPageRequests::ResetState();
    Settings::ResetState();
}

}  // namespace hud
