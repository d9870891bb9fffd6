#pragma once
#include "network/protocol/ChatLineSink.h"
#include "network/protocol/PlayerSchema.h"
#include "network/protocol/ProjectileSchema.h"
#include "network/protocol/SyncRegistry.h"
#include "network/protocol/TreasureSchema.h"

namespace network {

// Where the frame decoder sends what it reads. A null registry or chat relay skips its packets.
struct FrameHandlers {
    SyncRegistry<PlayerSchema>* ships = nullptr;            // PlayersNetwork
    SyncRegistry<ProjectileSchema>* projectiles = nullptr;  // ProjectilesNetwork
    SyncRegistry<TreasureSchema>* treasures = nullptr;      // TreasuresNetwork
    ChatLineSink* chat = nullptr;                           // ChatNetwork
};

}  // namespace network
