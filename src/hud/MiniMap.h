#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace hud {

// The minimap. Only its subscriptions exist so far: the icon functions and the fit are the unit's to fill in.
class MiniMap : public engine::Component {
public:
    void FitToCurrentMap() {}

    // Ship icons and the camera's viewport frame (ship registry, ship entity, camera).
    static void AddShipIcon(const std::string& id, engine::Vec2 position, bool isNpc, bool isLocal, bool isHidden);
    static void MoveShipIcon(const std::string& id, engine::Vec2 position, bool isHidden);
    static void RemoveShipIcon(const std::string& id, bool isNpc, bool isLocal);
    static void ClearShipIcons();
    static void MoveViewportFrame(engine::Vec2 cameraPosition);

    // Island and treasure icons (map set-up, treasure registry).
    static void AddMapObjectIcon(const std::string& id, const std::string& name, float x, float y, float scaleX,
                                 float scaleY);
    static void ClearMapObjectIcons();
    static void AddTreasureIcon(const std::string& id, float x, float y);
    static void RemoveTreasureIcon(const std::string& id);
    static void ClearTreasureIcons();

    void Awake() override;
};

}  // namespace hud
