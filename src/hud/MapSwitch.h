#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "scene/MapEvents.h"
#include "world/SessionEvents.h"

namespace hud {

// The change-map button and the map-name banner. Only their events exist so far; the unit fills them in.
class MapSwitch : public engine::Component {
public:
    // The local ship touches or leaves a map edge (raised by the local input).
    static inline engine::Event<>& changeMapButtonShown = scene::MapEvents::mapEdgeEntered;
    static inline engine::Event<>& changeMapButtonHidden = scene::MapEvents::mapEdgeLeft;
    // A map was joined (raised by the session): its name and whether it is a PvP map.
    static inline engine::Event<const std::string&, bool>& mapSwitched = world::SessionEvents::mapSwitched;

    static void NotifyMapSwitched(const std::string& mapName, bool pvp) { mapSwitched.Raise(mapName, pvp); }
    static void ShowChangeMapButton() { changeMapButtonShown.Raise(); }
    static void HideChangeMapButton() { changeMapButtonHidden.Raise(); }
};

}  // namespace hud
