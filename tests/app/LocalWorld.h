#pragma once
// The whole client, headless, against the local server's world, with the world's clock driven by the client's
// frames (so sailing takes as many frames as it would at 60 a second), and the player's input as the window
// system delivers it: pointer and text events through SDL's queue, the sign-in on the login screen.
// Screenshots go under the build folder ("screenshots/<prefix><name>.png").
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "LocalClient.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "hud/Chat.h"
#include "hud/UILogin.h"
#include "network/ServerEndpoints.h"
#include "network/SocketTestSupport.h"
#include "network/web/WebRequest.h"
#include "platform/HttpClient.h"
#include "scene/CameraControl.h"
#include "scene/MapEntity.h"
#include "ui/Panel.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "world/ActionsNetwork.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/ProjectilesNetwork.h"
#include "world/TreasuresNetwork.h"
#include "world/WebSocketConnection.h"

namespace localworld {

using engine::Vec2;
using world::PlayersNetwork;

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr int kWidth = 960, kHeight = 540;

// fixturesDir: the world's fixtures, empty for the server's own.
inline devserver::ScriptedWorldOptions DrivenWorld(const engine::Clock& clock, const std::string& fixturesDir = {}) {
    devserver::ScriptedWorldOptions o;
    o.drivenClock = true;
    if (!fixturesDir.empty()) o.world.fixturesDir = fixturesDir;
    o.world.startUnixMs = clock.UnixMillis();  // the cooldowns the client counts down share its clock
    return o;
}

class LocalWorld : public ::testing::Test {
protected:
    // fixturesDir: the world's fixtures, empty for the server's own; width and height: the client's window.
    explicit LocalWorld(const std::string& fixturesDir = {}, std::string shotPrefix = "local_world_",
                        int width = kWidth, int height = kHeight)
        : world{server, DrivenWorld(clock, fixturesDir)}, client{clock, width, height}, shotPrefix(std::move(shotPrefix)) {}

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
        engine.RequestScreenshot(ShotDir() + "/" + shotPrefix + name + ".png");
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
    void ClickElement(const ui::Element& element) {
        ui::Rect r = element.WorldBound();
        ClickScreen({r.x + r.width / 2, r.y + r.height / 2});
    }
    // Text typed on the keyboard, into whatever has the keyboard.
    void Type(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text.c_str(), sizeof e.text.text - 1);
        SDL_PushEvent(&e);
        Frame();
    }

    hud::UILogin* Login() const { return engine.scene.FindObjectOfType<hud::UILogin>(true); }
    bool FormShown() const {
        hud::UILogin* login = Login();
        return login && login->Object().ActiveInHierarchy() && login->viewContainer &&
               login->viewContainer->QueryAll<ui::TextField>().size() == 2;
    }
    ui::Button* LoginButton(const std::string& text) const {
        hud::UILogin* login = Login();
        if (!login || !login->viewContainer) return nullptr;
        for (ui::Button* b : login->viewContainer->QueryAll<ui::Button>())
            if (b->Text() == text) return b;
        return nullptr;
    }
    // On the form, as a player does it: type the name into the focused field, click the password field and
    // type it, then LOGIN; done when the welcome view shows.
    void LogInOnForm(const std::string& username, const std::string& password) {
        ASSERT_TRUE(RunUntil([&] { return FormShown(); }, 120));
        RunUntil([] { return false; }, 2);  // the user name field takes the keyboard
        Type(username);
        auto fields = Login()->viewContainer->QueryAll<ui::TextField>();
        ClickElement(*fields[1]);
        Type(password);
        ASSERT_EQ(fields[0]->Value(), username);
        ASSERT_EQ(fields[1]->Value(), password);
        ClickElement(*LoginButton("LOGIN"));
        ASSERT_TRUE(RunUntil([&] { return LoginButton("CONNECT") != nullptr; }, 600));
    }
    // CONNECT on the welcome view; done when the own ship is on the map.
    void ConnectFromWelcome() {
        ASSERT_NE(LoginButton("CONNECT"), nullptr);
        ClickElement(*LoginButton("CONNECT"));
        ASSERT_TRUE(RunUntil([&] { return !Login()->Object().ActiveSelf() && Me(); }, 1200));
    }
    void SignIn(const std::string& username, const std::string& password) {
        LogInOnForm(username, password);
        ConnectFromWelcome();
    }
    // A click on a ship selects it; the attack goes through the command sender with that selection. False when
    // the ship is not there or the click did not select it.
    bool ClickAndAttack(const std::string& id) {
        scene::MapEntity* ship = PlayersNetwork::Find(id);
        if (!ship) return false;
        Click(At(id));
        if (!Me() || Me()->currentSelectedTarget.Get() != ship) return false;
        actions->StartAttack();
        return true;
    }
    // The id of the treasure lying at a point, empty when none does.
    static std::string TreasureAt(Vec2 at) {
        for (const auto& [id, object] : world::TreasuresNetwork::treasures)
            if (object && (object->transform.Position() - at).Length() < 0.01f) return id;
        return {};
    }
    // The chat window covers much of this small screen's lower left: folded to its header, it leaves the sea
    // to the clicks.
    void FoldChat() {
        auto* chat = engine.scene.FindObjectOfType<hud::Chat>();
        ASSERT_NE(chat, nullptr);
        chat->SetExpanded(false);
        RunUntil([] { return false; }, 10);  // it narrows to its header after a moment
    }
    bool Idle() const { return Me() && (!Me()->calculatedGridPath || Me()->calculatedGridPath->empty()); }
    // Whether the interface covers a screen point: a click there goes to the HUD, not to the sea.
    bool HudCovers(Vec2 screen) {
        engine::SceneObject* root = engine.scene.Find("UI");
        auto* document = root ? root->GetComponent<ui::UIDocument>() : nullptr;
        return document && document->GetPanel().Pick({screen.x, screen.y}) != nullptr;
    }
    // Sails towards a world point in hops of two units until the HUD no longer covers it; false when it still
    // does.
    bool SailIntoView(Vec2 target) {
        for (int hop = 0; hop < 6 && Me() && HudCovers(ScreenOf(target)); ++hop) {
            const Vec2 from = Me()->GetTransform().Position();
            const Vec2 way = target - from;
            const float length = way.Length();
            if (length < 1.0f) break;
            Click(from + way / length * std::min(2.0f, length - 0.5f));
            if (!RunUntil([&] { return !Idle(); }, 120) || !RunUntil([&] { return Idle(); }, 240)) return false;
            RunUntil([] { return false; }, 30);  // the camera settles on the ship
        }
        return !HudCovers(ScreenOf(target));
    }

    network::ServerEndpoints endpoints = network::ServerEndpoints::Current();
    engine::FakeClock clock{0.0, 1'800'000'000'000LL};
    devserver::DevServer server;
    devserver::ScriptedWorld world;
    localclient::LocalClient client;
    engine::Engine& engine = client.engine;
    world::ActionsNetwork* actions = nullptr;
    world::ProjectilesNetwork* projectiles = nullptr;
    int frames = 0;
    std::string shotPrefix;
};

}  // namespace localworld
