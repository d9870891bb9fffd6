#pragma once
// The session against the local server, as the network and scene tests build it. Header only: tdr_testsupport
// stays below the subsystems, and only programs that link the network library include this.
#include <functional>
#include <memory>
#include <string>

#include "SocketTestSupport.h"
#include "devserver/DevServer.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "world/ChatNetwork.h"
#include "world/SessionViews.h"
#include "network/socket/GameSocket.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/ProjectilesNetwork.h"
#include "world/TreasuresNetwork.h"
#include "world/WebSocketConnection.h"
#include "platform/HttpClient.h"
#include "platform/MemoryCredentialStore.h"

namespace sessiontest {

struct FrameLoop {
    double frameSeconds = 0.001;
    double timeoutSeconds = 10.0;
};

// Frames while the loopback I/O runs, until done holds or the wall-clock limit passes.
inline bool RunFramesUntil(engine::Scene& scene, const std::function<bool()>& done, FrameLoop loop = {}) {
    return sockettest::PumpUntil(done, [&] { scene.RunFrame(loop.frameSeconds); }, loop.timeoutSeconds);
}

// What the session reaches the local server through: an HTTPS client that trusts the server's own CA, and the
// stored token. Make it once the server has started (its certificate exists from then on).
class ServerAccess {
public:
    ServerAccess(const devserver::DevServer& server, const std::string& token)
        : server(server), http(std::make_unique<platform::HttpClient>(ClientOptions(server))) {
        credentials.SetString("token", token);
    }

    // The session's services and endpoints, pointed at the local server.
    void Connect(world::WebSocketConnection& connection) {
        connection.http = http.get();
        connection.credentials = &credentials;
        connection.endpoints.host = server.Host();
        connection.endpoints.wsPort = server.WsPort();
        connection.endpoints.apiPort = server.ApiPort();
        connection.endpoints.caFile = server.CaFile();
    }

    const devserver::DevServer& server;
    std::unique_ptr<platform::HttpClient> http;
    platform::MemoryCredentialStore credentials;

private:
    static platform::HttpClientOptions ClientOptions(const devserver::DevServer& server) {
        platform::HttpClientOptions options;
        options.caFile = server.CaFile();
        return options;
    }
};

// The alert as the session sees it, recording what it was asked to show.
class RecordingAlert : public engine::Component, public world::AlertView {
public:
    std::string shownTitle;
    std::string shownMessage;
    int shownCount = 0;

    void Show(const std::string& message, const std::string& title) override {
        shownTitle = title;
        shownMessage = message;
        ++shownCount;
    }
};

// The network object as the game scene holds it: the socket, the world's registries and the session wired to
// them, beside the inactive login object and the critical alert.
struct NetworkObject {
    engine::SceneObject* login = nullptr;
    engine::SceneObject* network = nullptr;
    RecordingAlert* alert = nullptr;
    network::GameSocket* ws = nullptr;
    world::MapNetwork* map = nullptr;
    world::PlayersNetwork* players = nullptr;
    world::ProjectilesNetwork* projectiles = nullptr;
    world::TreasuresNetwork* treasures = nullptr;
    world::ChatNetwork* chatNetwork = nullptr;
    world::WebSocketConnection* connection = nullptr;
};

struct NetworkObjectOptions {
    world::ChatView* chat = nullptr;
    // Adds the map registry to the network object; none: a bare MapNetwork component.
    std::function<world::MapNetwork&(engine::SceneObject& network)> addMap;
};

// Built with the network object inactive, so that nothing wakes half wired in a running scene: the caller
// finishes its own wiring, then activates it.
inline NetworkObject BuildNetworkObject(engine::Scene& scene, ServerAccess& access,
                                        const NetworkObjectOptions& options) {
    NetworkObject n;
    n.login = &scene.CreateObject("Login");
    n.login->SetActive(false);
    n.alert = &scene.CreateObject("Alert").AddComponent<RecordingAlert>();
    n.network = &scene.CreateObject("Network");
    n.network->SetActive(false);
    n.ws = &n.network->AddComponent<network::GameSocket>();
    n.map = options.addMap ? &options.addMap(*n.network) : &n.network->AddComponent<world::MapNetwork>();
    n.players = &n.network->AddComponent<world::PlayersNetwork>();
    n.projectiles = &n.network->AddComponent<world::ProjectilesNetwork>();
    n.treasures = &n.network->AddComponent<world::TreasuresNetwork>();
    n.chatNetwork = &n.network->AddComponent<world::ChatNetwork>();
    n.chatNetwork->chat = options.chat;
    n.connection = &n.network->AddComponent<world::WebSocketConnection>();
    n.connection->ws = n.ws;
    n.connection->mapNetwork = n.map;
    n.connection->playersNetwork = n.players;
    n.connection->projectilesNetwork = n.projectiles;
    n.connection->treasuresNetwork = n.treasures;
    n.connection->chatNetwork = n.chatNetwork;
    n.connection->loginObj = n.login;
    n.connection->uiCriticalAlert = n.alert;
    access.Connect(*n.connection);
    return n;
}

}  // namespace sessiontest
