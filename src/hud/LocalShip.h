#pragma once
#include "engine/Handle.h"

namespace scene {
class MapEntity;
}
namespace world {
class ActionsNetwork;
class PlayersNetwork;
}  // namespace world

namespace hud {

// The local ship as a unit reaches it through the world objects set on it: none while any link is missing
// (a unit not wired yet) or while there is no local ship (before its add and after a reset or its removal).
struct LocalShip {
    static scene::MapEntity* Through(const engine::Handle<world::PlayersNetwork>& registry);
    // The command sender's session and its ship registry.
    static scene::MapEntity* Through(const engine::Handle<world::ActionsNetwork>& actions);
};

}  // namespace hud
