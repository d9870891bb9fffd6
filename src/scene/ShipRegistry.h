#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "scene/ShipTable.h"

namespace scene {

class MapEntity;

// The ships of the current map as the scene sees them. The world's ship registry derives from it: it fills the
// table from the server's records and carries the local player's commands to the session. The camera, the fog,
// projectiles, the local input and the interface read the table.
class ShipRegistry : public engine::Component {
public:
    // The local player's ship: none until it is added and after a reset.
    static inline engine::Handle<MapEntity> myLocalMapEntity;
    static inline ShipTable players;

    // The ship of an id, or none.
    static MapEntity* Find(std::string_view id);
    // Sends a command of the local player; dropped while the socket is not open.
    virtual void SendCommand(const std::string& name, const nlohmann::ordered_json& args) = 0;

    // Forgets every ship (the objects belong to the scene and go with it).
    static void ResetState();
};

}  // namespace scene
