#pragma once

namespace scene {
class MapEntity;
}
namespace world {
class ActionsNetwork;
class PlayersNetwork;
}  // namespace world

namespace hud {

// The local ship as the action buttons reach it: through the command sender, its session and the session's
// ship registry. Any step may be missing (nothing wired yet, before the spawn, after the death); then there is
// no ship and a button's handler does nothing.
struct LocalShipReach {
    world::PlayersNetwork* players = nullptr;
    scene::MapEntity* ship = nullptr;

    explicit operator bool() const { return ship != nullptr; }

    static LocalShipReach From(const world::ActionsNetwork* actions);
};

}  // namespace hud
