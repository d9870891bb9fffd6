#pragma once
#include "network/records/DataMaps.h"

namespace scene {

// The current map as the scene sees it: its size and its record. The world's map set-up derives from it and
// writes both when a map is built; the camera, the grid and the interface read them.
struct MapState {
    // The side of the square map, centred on the origin, in world units; 100 until a map is loaded.
    static inline float gridSize = 100;
    static inline network::DataMaps mapData;

    static void ResetState() {
        gridSize = 100;
        mapData = {};
    }
};

}  // namespace scene
