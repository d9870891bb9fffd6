#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace hud {

// Stub until the minimap is built.
class MiniMap : public engine::Component {
public:
    void FitToCurrentMap() {}

    // Ship icons and the camera's viewport frame (ship registry, ship entity, camera).
    static void AddShipIcon(const std::string& /*id*/, engine::Vec2 /*position*/, bool /*isNpc*/, bool /*isLocal*/,
                            bool /*isHidden*/) {}
    static void MoveShipIcon(const std::string& /*id*/, engine::Vec2 /*position*/, bool /*isHidden*/) {}
    static void RemoveShipIcon(const std::string& /*id*/, bool /*isNpc*/, bool /*isLocal*/) {}
    static void ClearShipIcons() {}
    static void MoveViewportFrame(engine::Vec2 /*cameraPosition*/) {}
};

}  // namespace hud
