#pragma once
// A HUD scene's line to the local game server: the session, its socket and the command sender on a network
// object, and the request helper pointed at the server's API with a token. Commands and requests of the units
// then travel over loopback and the server records them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/DevServer.h"
#include "engine/Scene.h"
#include "network/SessionTestSupport.h"
#include "network/socket/GameSocket.h"
#include "network/web/WebRequest.h"
#include "world/ActionsNetwork.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/WebSocketConnection.h"

namespace hudtest {

class HudSession {
public:
    static constexpr const char* kToken = "hud-test-token";

    HudSession(engine::Scene& scene, devserver::DevServer& server) : scene(scene), server(server), access(server, kToken) {
        auto& options = network::WebRequest::CurrentOptions();
        options.apiBase = server.ApiUrl("");
        options.client = access.http.get();
        options.credentials = &access.credentials;

        auto& net = scene.CreateObject("Network");
        net.SetActive(false);
        socket = &net.AddComponent<network::GameSocket>();
        players = &net.AddComponent<world::PlayersNetwork>();
        map = &net.AddComponent<world::MapNetwork>();
        session = &net.AddComponent<world::WebSocketConnection>();
        actions = &net.AddComponent<world::ActionsNetwork>();
        players->client = session;
        session->ws = socket;
        session->playersNetwork = players;
        session->mapNetwork = map;
        actions->client = session;
        access.Connect(*session);
        socket->OnOpen.Add([this] { ++opens; });
        network = &net;
    }

    // Activates the network object and runs frames until the socket is open.
    bool Open() {
        network->SetActive(true);
        return RunUntil([this] { return opens > 0; });
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        return sessiontest::RunFramesUntil(scene, done, {0.016, seconds});
    }
    // Runs frames until the server recorded that many commands; the last one.
    nlohmann::json LastCommand(std::size_t count) {
        RunUntil([&] { return server.Records("command").size() >= count; }, 5.0);
        auto commands = server.Records("command");
        return commands.size() >= count ? commands.back() : nlohmann::json();
    }

    engine::Scene& scene;
    devserver::DevServer& server;
    sessiontest::ServerAccess access;
    engine::SceneObject* network = nullptr;
    network::GameSocket* socket = nullptr;
    world::PlayersNetwork* players = nullptr;
    world::MapNetwork* map = nullptr;
    world::WebSocketConnection* session = nullptr;
    world::ActionsNetwork* actions = nullptr;
    int opens = 0;
};

// One local server for a suite; every test starts with no scripted replies or records.
class LocalServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new devserver::DevServer();
        server->Start();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        server->ClearReplies();
        server->ClearRecords();
    }
    inline static devserver::DevServer* server = nullptr;
};

}  // namespace hudtest
