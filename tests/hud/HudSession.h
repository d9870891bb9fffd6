#pragma once
// A HUD scene's line to the local game server: the network object as the game holds it with the command sender
// beside it, and the request helper pointed at the server's API with a token. Commands and requests of the units
// then travel over loopback and the server records them.
#include <string>

#include "devserver/DevServer.h"
#include "engine/Scene.h"
#include "network/SessionTestSupport.h"
#include "network/WebRequestTestSupport.h"
#include "network/web/WebRequest.h"
#include "world/ActionsNetwork.h"

namespace hudtest {

class HudSession {
public:
    static constexpr const char* kToken = "hud-test-token";

    HudSession(engine::Scene& scene, devserver::DevServer& server)
        : scene(scene), server(server), access(server, kToken), objects(sessiontest::BuildNetworkObject(scene, access, {})) {
        auto& options = network::WebRequest::CurrentOptions();
        options.apiBase = server.ApiUrl("");
        options.client = access.http.get();
        options.credentials = &access.credentials;
        actions = &objects.network->AddComponent<world::ActionsNetwork>();
        actions->client = objects.connection;
        objects.ws->OnOpen.Add([this] { ++opens; });
    }

    // Activates the network object and runs frames until the socket is open.
    bool Open() {
        objects.network->SetActive(true);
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
    sessiontest::NetworkObject objects;
    world::ActionsNetwork* actions = nullptr;
    int opens = 0;
};

// One local server for a suite (the request tests' own), each test without scripted replies or records.
using LocalServerTest = webtest::LocalApiTest;

}  // namespace hudtest
