#pragma once
// The whole client, headless, against the local server's world, whose clock moves with the client's frames
// (one frame of 1/60 s each). Clicks go through SDL's queue, as the window system delivers them; the
// documents take them with the layout of the last frame. Screenshots go under "<build>/screenshots".
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "LocalClient.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/Clock.h"
#include "network/ServerEndpoints.h"
#include "network/web/WebRequest.h"
#include "platform/HttpClient.h"
#include "scene/CameraControl.h"
#include "scene/MapEntity.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/TreasuresNetwork.h"

namespace localclient {

class LocalWorldFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    LocalWorldFixture(int width, int height) : client(clock, width, height) {}

    void SetUp() override {
        world.Start();
        server.Start();
        ASSERT_TRUE(client.Build(server));
        std::filesystem::create_directories(ShotDir());
    }
    void TearDown() override {
        engine.RequestQuit();
        engine.Step();
        server.Stop();
        network::ServerEndpoints::Current() = endpoints;
        platform::HttpClient::ConfigureCurrent({});
        network::WebRequest::CurrentOptions().credentials = nullptr;
        world::PlayersNetwork::players.clear();
        world::PlayersNetwork::myLocalMapEntity = nullptr;
        world::TreasuresNetwork::treasures.clear();
        world::MapNetwork::gridSize = 100;
        scene::CameraControl::followPositionEnabled = true;
    }

    static std::string ShotDir() { return std::string(TDR_BINARY_DIR) + "/screenshots"; }
    static devserver::ScriptedWorldOptions DrivenWorld(const engine::Clock& clock) {
        devserver::ScriptedWorldOptions o;
        o.drivenClock = true;
        o.world.startUnixMs = clock.UnixMillis();  // the cooldowns the client counts down share its clock
        return o;
    }

    // One client frame and the same time on the server.
    void Frame() {
        engine.Step();
        world.Advance(kFrame);
        ++frames;
    }
    void Shot(const std::string& file) {
        engine.RequestScreenshot(ShotDir() + "/" + file + ".png");
        Frame();
        EXPECT_TRUE(engine.LastScreenshotOk());
    }
    // A left click at a screen point: a move there, the press, a frame, the release, a frame.
    void ClickScreen(engine::Vec2 screen) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(screen.x);
        e.motion.y = static_cast<int>(screen.y);
        SDL_PushEvent(&e);
        e = {};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(screen.x);
        e.button.y = static_cast<int>(screen.y);
        e.button.clicks = 1;
        SDL_PushEvent(&e);
        Frame();
        e.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&e);
        Frame();
    }
    scene::MapEntity* Me() const { return world::PlayersNetwork::myLocalMapEntity.Get(); }

    network::ServerEndpoints endpoints = network::ServerEndpoints::Current();
    engine::FakeClock clock{0.0, 1'800'000'000'000LL};
    devserver::DevServer server;
    devserver::ScriptedWorld world{server, DrivenWorld(clock)};
    LocalClient client;
    engine::Engine& engine = client.engine;
    int frames = 0;
};

}  // namespace localclient
