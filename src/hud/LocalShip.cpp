#include "hud/LocalShip.h"

#include "scene/MapEntity.h"
#include "world/ActionsNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/WebSocketConnection.h"

namespace hud {

scene::MapEntity* LocalShip::Through(const engine::Handle<world::PlayersNetwork>& registry) {
    return registry ? world::PlayersNetwork::myLocalMapEntity.Get() : nullptr;
}

scene::MapEntity* LocalShip::Through(const engine::Handle<world::ActionsNetwork>& actions) {
    world::ActionsNetwork* sender = actions.Get();
    world::WebSocketConnection* session = sender ? sender->client.Get() : nullptr;
    return session ? Through(session->playersNetwork) : nullptr;
}

}  // namespace hud
