#pragma once
// A HUD scene beside the local server's world: the network object of the game scene connected to it over
// loopback, the commands' sender, and the API requests pointed at the same server.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "HudTestScene.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/Physics2D.h"
#include "network/SessionTestSupport.h"
#include "network/web/WebRequest.h"
#include "scene/MapPrelabs.h"
#include "scene/ShipPrelabs.h"
#include "world/ActionsNetwork.h"

namespace hudtest {

inline devserver::ScriptedWorldOptions DrivenWorld() {
    devserver::ScriptedWorldOptions o;
    o.drivenClock = true;  // the world moves only when a test says so
    return o;
}

class LocalServerScene {
public:
    explicit LocalServerScene(devserver::ScriptedWorldOptions worldOptions = DrivenWorld())
        : world(server, std::move(worldOptions)) {
        world.Start();
        server.Start();
        access = std::make_unique<sessiontest::ServerAccess>(server, "local-token");
        hud = std::make_unique<HudScene>();
        scene::ShipPrelabs::Register(hud->scene);
        scene::MapPrelabs::Register(hud->scene);
        hud->scene.CreateObject("Physics").AddComponent<engine::Physics2D>();
        auto& options = network::WebRequest::CurrentOptions();
        options.apiBase = server.ApiUrl("");
        options.client = access->http.get();
        options.credentials = &access->credentials;
    }
    ~LocalServerScene() {
        hud.reset();  // the scene and its socket go before the services they use
        server.Stop();
    }

    // The network object with the chat relay showing lines in chat (none: nobody), connected.
    void Connect(world::ChatView* chat = nullptr) {
        net = sessiontest::BuildNetworkObject(hud->scene, *access, {chat, {}});
        actions = &net.network->AddComponent<world::ActionsNetwork>();
        actions->client = net.connection;
        net.players->client = net.connection;
        net.chatNetwork->client = net.connection;
        net.network->SetActive(true);
        ASSERT_TRUE(RunUntil([&] { return net.ws->ReadyState() == 1; })) << "the socket did not open";
    }

    // Client frames while the loopback I/O runs, until done holds (at most a few seconds).
    bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        return sessiontest::RunFramesUntil(hud->scene, done, {0.016, seconds});
    }

    devserver::DevServer server;
    devserver::ScriptedWorld world;
    std::unique_ptr<sessiontest::ServerAccess> access;
    std::unique_ptr<HudScene> hud;
    sessiontest::NetworkObject net;
    world::ActionsNetwork* actions = nullptr;
};

}  // namespace hudtest
