#pragma once

namespace scene {

// The network's and the toolkit's resets, then the scene's statics: the ship table, the map's size and record,
// the camera's follow flag and fit, the frame settings' orientation and pointer, the grid's tap event and debug
// switch, the coordinate marker, the sound service and every handler of the events the scene raises.
void ResetProcessState();

}  // namespace scene
