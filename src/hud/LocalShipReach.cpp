#include "hud/LocalShipReach.h"

#include "scene/MapEntity.h"
#include "world/ActionsNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/WebSocketConnection.h"

namespace hud {

LocalShipReach LocalShipReach::From(const world::ActionsNetwork* actions) {
    if (!actions) return {};
    world::WebSocketConnection* session = actions->client.Get();
    if (!session) return {};
    world::PlayersNetwork* players = session->playersNetwork.Get();
    if (!players) return {};
    return {players, world::PlayersNetwork::myLocalMapEntity.Get()};
}

}  // namespace hud
