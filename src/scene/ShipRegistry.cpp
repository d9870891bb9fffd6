#include "scene/ShipRegistry.h"

#include "scene/MapEntity.h"

namespace scene {

MapEntity* ShipRegistry::Find(std::string_view id) {
    auto it = players.find(std::string(id));
    return it == players.end() ? nullptr : it->second.Get();
}

void ShipRegistry::ResetState() {
    players.clear();
    myLocalMapEntity.Reset();
}

}  // namespace scene
