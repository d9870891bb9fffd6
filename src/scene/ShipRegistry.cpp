#include "scene/ShipRegistry.h"

#include "scene/MapEntity.h"

namespace scene {

MapEntity* ShipRegistry::Find(std::string_view id) { return players.Find(id); }

void ShipRegistry::ResetState() {
    players.clear();
    myLocalMapEntity.Reset();
}

}  // namespace scene
