#pragma once
#include "network/PlayerSchema.h"
#include "network/ProjectileSchema.h"
#include "network/SyncRegistry.h"
#include "network/TreasureSchema.h"

namespace network {

class ChatNetwork;

// Where the frame decoder sends what it reads. A null registry or chat relay skips its packets.
struct FrameHandlers {
    SyncRegistry<PlayerSchema>* ships = nullptr;            // PlayersNetwork
    SyncRegistry<ProjectileSchema>* projectiles = nullptr;  // ProjectilesNetwork
    SyncRegistry<TreasureSchema>* treasures = nullptr;      // TreasuresNetwork
    ChatNetwork* chat = nullptr;
};

}  // namespace network
