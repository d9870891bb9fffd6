#include "hud/ProcessState.h"

#include "hud/CurrenciesBox.h"
#include "hud/Map.h"
#include "hud/MapZoomSlider.h"
#include "hud/MiniMap.h"
#include "hud/Settings.h"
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
}

}  // namespace hud
