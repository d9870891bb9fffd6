#include "world/ProcessState.h"

#include "network/records/DataPlayers.h"
#include "network/protocol/FieldTable.h"
#include "scene/ProcessState.h"
#include "world/MapNetwork.h"
#include "world/SessionEvents.h"
#include "world/TreasuresNetwork.h"
#include "world/WebSocketConnection.h"

namespace world {

void ResetProcessState() {
    scene::ResetProcessState();
    WebSocketConnection::me = {};
    WebSocketConnection::profileLoaded.Clear();
    WebSocketConnection::traceReads = false;
    WebSocketConnection::fieldMaps.clear();
    TreasuresNetwork::treasures.clear();
    MapNetwork::miniMapFitRequested.Clear();
    SessionEvents::ResetState();
}

}  // namespace world
