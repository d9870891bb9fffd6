// The whole client, headless, against the local server's world: clicks (pointer events through SDL's queue)
// sail the own ship, select and attack a non-player ship, pick up a treasure and cross the map's edge to the
// next map. The world's clock is driven with the client's frames, so sailing takes as many frames as it would
// at 60 a second. Screenshots go under the build folder ("screenshots/local_world_*.png").
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "LocalClient.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "hud/Chat.h"
#include "hud/Settings.h"
#include "hud/MapSwitch.h"
#include "world/ActionsNetwork.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/ProjectilesNetwork.h"
#include "network/ServerEndpoints.h"
#include "network/SocketTestSupport.h"
#include "world/TreasuresNetwork.h"
#include "network/web/WebRequest.h"
#include "world/WebSocketConnection.h"
#include "platform/HttpClient.h"
#include "scene/CameraControl.h"
#include "scene/MapDamageText.h"
#include "scene/MapEntity.h"
#include "scene/MapGrid.h"
#include "scene/MapProjectile.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"

namespace {

using engine::Vec2;
using world::PlayersNetwork;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 960, kHeight = 540;

devserver::ScriptedWorldOptions DrivenWorld(const engine::Clock& clock) {
    devserver::ScriptedWorldOptions o;
    o.drivenClock = true;
    o.world.startUnixMs = clock.UnixMillis();  // the cooldowns the client counts down share its clock
    return o;
}

class LocalWorldEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        world.Start();
        server.Start();
        ASSERT_TRUE(client.Build(server));
        engine::SceneObject* net = &client.Network();
        // the control panel's way to the commands, until the panel itself exists
        actions = net->GetComponent<world::ActionsNetwork>();
        ASSERT_NE(actions, nullptr);
        projectiles = net->GetComponent<world::ProjectilesNetwork>();
        std::filesystem::create_directories(ShotDir());
    }
    void TearDown() override {
        engine.RequestQuit();
        engine.Step();
        server.Stop();
        network::ServerEndpoints::Current() = endpoints;
        platform::HttpClient::ConfigureCurrent({});
        network::WebRequest::CurrentOptions().credentials = nullptr;
        PlayersNetwork::players.clear();
        PlayersNetwork::myLocalMapEntity = nullptr;
        world::TreasuresNetwork::treasures.clear();
        world::MapNetwork::gridSize = 100;
        scene::CameraControl::followPositionEnabled = true;
    }

    static std::string ShotDir() { return std::string(TDR_BINARY_DIR) + "/screenshots"; }

    // One client frame and the same time on the server.
    void Frame() {
        engine.Step();
        world.Advance(kFrame);
        ++frames;
    }
    // Frames until done holds, for at most that many frames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        int until = frames + maxFrames;
        return sockettest::PumpUntil([&] { return done() || frames >= until; }, [&] { Frame(); }, 60) && done();
    }
    void Shot(const std::string& name) {
        engine.RequestScreenshot(ShotDir() + "/local_world_" + name + ".png");
        Frame();
        EXPECT_TRUE(engine.LastScreenshotOk());
    }

    scene::MapEntity* Me() const { return PlayersNetwork::myLocalMapEntity.Get(); }
    Vec2 At(const std::string& id) const { return PlayersNetwork::Find(id)->GetTransform().Position(); }
    Vec2 ScreenOf(Vec2 world) const { return engine.scene.MainCamera()->WorldToScreen(world); }

    // A left click at a screen point, as the window system would deliver it.
    void ClickScreen(Vec2 screen) {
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
    void Click(Vec2 world) { ClickScreen(ScreenOf(world)); }
    bool Idle() const { return Me() && (!Me()->calculatedGridPath || Me()->calculatedGridPath->empty()); }

    network::ServerEndpoints endpoints = network::ServerEndpoints::Current();
    engine::FakeClock clock{0.0, 1'800'000'000'000LL};
    devserver::DevServer server;
    devserver::ScriptedWorld world{server, DrivenWorld(clock)};
    localclient::LocalClient client{clock, kWidth, kHeight};
    engine::Engine& engine = client.engine;
    world::ActionsNetwork* actions = nullptr;
    world::ProjectilesNetwork* projectiles = nullptr;
    int frames = 0;
};

TEST_F(LocalWorldEndToEnd, ClicksSailAttackAndPickUpAndTheEdgeLeadsToTheNextMap) {
    // the account's map and its ships: the own sloop, three others, two treasures
    ASSERT_TRUE(RunUntil([&] { return Me() && PlayersNetwork::players.size() == 4 && world::TreasuresNetwork::treasures.size() == 2; }, 3000));
    EXPECT_EQ(world::MapNetwork::mapData.name.value_or(""), "Harbor");
    RunUntil([] { return false; }, 60);  // the ships fade in
    // the chat window covers much of this small screen's lower left: folded, it leaves the sea to the clicks
    auto* chat = engine.scene.FindObjectOfType<hud::Chat>();
    ASSERT_NE(chat, nullptr);
    chat->SetExpanded(false);
    RunUntil([] { return false; }, 10);  // it narrows to its header after a moment

    // a click on the sea: the tap marker, and the ship sails there at 2.5 units a second
    const Vec2 sea{2.0f, -1.5f};
    Click(sea);
    auto* grid = engine.scene.FindObjectOfType<scene::MapGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->tapMarker && grid->tapMarker->ActiveSelf());
    int clicked = frames;
    ASSERT_TRUE(RunUntil([&] { return Idle() && (Me()->GetTransform().Position() - sea).Length() < 0.02f; }, 150));
    EXPECT_LE(frames - clicked, 60 + 30);  // 2.5 units: 60 frames, and the round trip
    Vec2 onServer;
    world.Inspect([&](devserver::World& w) { onServer = {w.Player().position.x, w.Player().position.y}; });
    EXPECT_LT((onServer - sea).Length(), 0.01f);

    // a click on the Fisher selects it; the attack goes through the command sender with that selection
    scene::MapEntity* fisher = PlayersNetwork::Find("103");
    ASSERT_NE(fisher, nullptr);
    Click(At("103"));
    ASSERT_EQ(Me()->currentSelectedTarget.Get(), fisher);
    actions->StartAttack();
    bool seenInFlight = false;
    auto watchShots = [&] {
        for (const auto& [id, shot] : projectiles->list)
            if (shot && shot->isFlying && shot->ownerId == "1") seenInFlight = true;
    };
    ASSERT_TRUE(RunUntil([&] { watchShots(); return seenInFlight; }, 120));
    Shot("1_shot_in_flight");
    ASSERT_TRUE(RunUntil([&] { return fisher->hp < fisher->maxHp; }, 120));
    EXPECT_FALSE(engine.scene.FindObjectsOfType<scene::MapDamageText>().empty());
    // the Fisher fires back
    ASSERT_TRUE(RunUntil([&] { return Me()->hp < Me()->maxHp; }, 240));
    Shot("2_exchange_of_fire");
    actions->StopAttack();
    ASSERT_TRUE(RunUntil([&] { return !Me()->isAttacking; }, 60));

    // a click on the treasure sails onto it; resting there picks it up
    std::string treasureId;
    Vec2 treasureAt;
    for (const auto& [id, object] : world::TreasuresNetwork::treasures)
        if (object && (object->transform.Position() - Vec2{6.5f, 0.5f}).Length() < 0.01f) {
            treasureId = id;
            treasureAt = object->transform.Position();
        }
    ASSERT_FALSE(treasureId.empty());
    std::uint64_t gold = Me()->gold;
    Click(treasureAt);
    ASSERT_TRUE(RunUntil([&] { return !world::TreasuresNetwork::treasures.count(treasureId); }, 240));
    ASSERT_TRUE(RunUntil([&] { return Me()->gold > gold; }, 30));
    EXPECT_GE(Me()->gold, gold + 100);

    // clicks at the right side of the view until the ship lies in the edge's zone, then the map change
    for (int hop = 0; hop < 4 && Me()->GetTransform().Position().x < 19; ++hop) {
        Vec2 here = ScreenOf(Me()->GetTransform().Position());
        ClickScreen({kWidth - 2.0f, here.y});
        ASSERT_TRUE(RunUntil([&] { return !Idle(); }, 120));  // the route has come
        ASSERT_TRUE(RunUntil([&] { return Idle(); }, 600));
    }
    ASSERT_GE(Me()->GetTransform().Position().x, 19.0f);
    Shot("3_at_the_edge");
    actions->ChangeMap();
    ASSERT_TRUE(RunUntil([&] { return world::MapNetwork::mapData.name.value_or("") == "Coral Bay" && Me(); }, 600));
    EXPECT_LT(Me()->GetTransform().Position().x, -18.0f);
    EXPECT_EQ(PlayersNetwork::players.size(), 3u);  // the own ship, the Raider and the Trader
    RunUntil([] { return false; }, 60);
    Shot("4_next_map");
}

TEST_F(LocalWorldEndToEnd, ALineTypedInTheChatComesBackAndTheSettingsWindowOpensOverTheMap) {
    auto shown = [](hud::Chat& chat) {
        std::u32string text = chat.messagesText->ShownText();
        return std::string(text.begin(), text.end());
    };
    hud::Chat* chat = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        chat = engine.scene.FindObjectOfType<hud::Chat>();
        return Me() && chat && shown(*chat).find("captain: ahoy") != std::string::npos;
    }, 600)) << "the global history loads when the socket opens";

    // a click in the input, the typed text and Enter, as the window system delivers them
    ui::Rect input = chat->inputField->WorldBound();
    ClickScreen({input.x + input.width / 2, input.y + input.height / 2});
    ASSERT_TRUE(chat->inputField->IsFocused());
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "ahoy from the client", sizeof e.text.text);
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    ASSERT_TRUE(RunUntil([&] { return shown(*chat).find("Guest: ahoy from the client") != std::string::npos; }, 120));
    EXPECT_EQ(chat->inputField->Value(), "");
    Shot("5_chat");

    hud::Settings::Toggle();
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(hud::Settings::IsShown());
    Shot("6_settings");
}

}  // namespace
