#pragma once
#include <string>

#include "engine/Component.h"

namespace hud {

// Stub until the map switch and its banner are built.
class MapSwitch : public engine::Component {
public:
    static void NotifyMapSwitched(const std::string& /*mapName*/, bool /*pvp*/) {}
    // The local ship touches or leaves a map edge.
    static void ShowChangeMapButton() {}
    static void HideChangeMapButton() {}
};

}  // namespace hud
