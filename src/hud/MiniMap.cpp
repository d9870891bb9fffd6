#include "hud/MiniMap.h"

#include "scene/MapEvents.h"
#include "world/MapNetwork.h"

namespace hud {

void MiniMap::AddShipIcon(const std::string&, engine::Vec2, bool, bool, bool) {}
void MiniMap::MoveShipIcon(const std::string&, engine::Vec2, bool) {}
void MiniMap::RemoveShipIcon(const std::string&, bool, bool) {}
void MiniMap::ClearShipIcons() {}
void MiniMap::MoveViewportFrame(engine::Vec2) {}
void MiniMap::AddMapObjectIcon(const std::string&, const std::string&, float, float, float, float) {}
void MiniMap::ClearMapObjectIcons() {}
void MiniMap::AddTreasureIcon(const std::string&, float, float) {}
void MiniMap::RemoveTreasureIcon(const std::string&) {}
void MiniMap::ClearTreasureIcons() {}

void MiniMap::Awake() {
    using scene::MapEvents;
    MapEvents::shipIconAdded.Add(this, &MiniMap::AddShipIcon);
    MapEvents::shipIconMoved.Add(this, &MiniMap::MoveShipIcon);
    MapEvents::shipIconRemoved.Add(this, &MiniMap::RemoveShipIcon);
    MapEvents::shipIconsCleared.Add(this, &MiniMap::ClearShipIcons);
    MapEvents::viewportMoved.Add(this, &MiniMap::MoveViewportFrame);
    MapEvents::mapObjectIconAdded.Add(this, &MiniMap::AddMapObjectIcon);
    MapEvents::mapObjectIconsCleared.Add(this, &MiniMap::ClearMapObjectIcons);
    MapEvents::treasureIconAdded.Add(this, &MiniMap::AddTreasureIcon);
    MapEvents::treasureIconRemoved.Add(this, &MiniMap::RemoveTreasureIcon);
    MapEvents::treasureIconsCleared.Add(this, &MiniMap::ClearTreasureIcons);
    world::MapNetwork::miniMapFitRequested.Add(this, [this] { FitToCurrentMap(); });
}

}  // namespace hud
