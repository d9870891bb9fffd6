#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"

namespace scene {

// What the map tells the interface's map readouts: the icons of ships, islands and treasures, the camera's view
// and the local ship touching a map edge. The registries, the ship entity, the camera and the local input raise
// them; the minimap and the map switch subscribe.
struct MapEvents {
    // id, local position, isNpc, isLocal, hidden
    static inline engine::Event<const std::string&, engine::Vec2, bool, bool, bool> shipIconAdded;
    // id, local position, hidden
    static inline engine::Event<const std::string&, engine::Vec2, bool> shipIconMoved;
    // id, isNpc, isLocal
    static inline engine::Event<const std::string&, bool, bool> shipIconRemoved;
    static inline engine::Event<> shipIconsCleared;
    // the camera's position
    static inline engine::Event<engine::Vec2> viewportMoved;
    // id, name, x, y, scale x, scale y
    static inline engine::Event<const std::string&, const std::string&, float, float, float, float> mapObjectIconAdded;
    static inline engine::Event<> mapObjectIconsCleared;
    // id, x, y
    static inline engine::Event<const std::string&, float, float> treasureIconAdded;
    static inline engine::Event<const std::string&> treasureIconRemoved;
    static inline engine::Event<> treasureIconsCleared;
    // The local ship entered or left a map edge's trigger.
    static inline engine::Event<> mapEdgeEntered;
    static inline engine::Event<> mapEdgeLeft;

    // Drops every handler.
    static void ResetState();
};

}  // namespace scene
