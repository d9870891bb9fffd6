#include "scene/MapEvents.h"

namespace scene {

void MapEvents::ResetState() {
    shipIconAdded.Clear();
    shipIconMoved.Clear();
    shipIconRemoved.Clear();
    shipIconsCleared.Clear();
    viewportMoved.Clear();
    mapObjectIconAdded.Clear();
    mapObjectIconsCleared.Clear();
    treasureIconAdded.Clear();
    treasureIconRemoved.Clear();
    treasureIconsCleared.Clear();
    mapEdgeEntered.Clear();
    mapEdgeLeft.Clear();
}

}  // namespace scene
