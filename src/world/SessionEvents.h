#pragma once
#include <string>

#include "engine/Event.h"

namespace world {

// What the session tells the interface after each map join; the world-map window and the map switch subscribe.
struct SessionEvents {
    static inline engine::Event<> worldMapCloseRequested;
    // the joined map's name and whether it is a PvP map
    static inline engine::Event<const std::string&, bool> mapSwitched;

    static void ResetState() {
        worldMapCloseRequested.Clear();
        mapSwitched.Clear();
    }
};

}  // namespace world
