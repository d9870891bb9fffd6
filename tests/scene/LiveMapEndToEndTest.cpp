// The live map against the local game server: ships added, patched and removed over the real socket and
// session, the scene stepped headless, and a screenshot of the result checked.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "devserver/DevServer.h"
#include "devserver/PacketEncoder.h"
#include "devserver/ShipAdd.h"
#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/Renderer.h"
#include "engine/SceneDrawer.h"
#include "network/SessionTestSupport.h"
#include "scene/CameraControl.h"
#include "scene/FixedWorldCamera.h"
#include "scene/MapEntity.h"
#include "scene/ShipPrelabs.h"
#include "ShipTestScene.h"

namespace {

using devserver::PacketEncoder;

struct ShipSpec {
    const char* id;
    const char* type;
    const char* name;
    const char* skin;
    std::uint32_t hp, maxHp;
    float x, y;
};

void WriteShip(PacketEncoder& e, const ShipSpec& s) {
    devserver::ShipAdd add;
    add.id = s.id;
    add.entityType = s.type;
    add.username = s.name;
    add.guildTag = std::string(s.id) == "1" ? "TDR" : "";
    add.skinName = s.skin;
    add.damagedEffectName = "v_damage_fire";
    add.destroyedEffectName = "ShipFieryExplosion";
    add.level = 4;
    add.hp = s.hp;
    add.maxHp = s.maxHp;
    add.speed = 2.0f;
    add.x = s.x;
    add.y = s.y;
    add.directionX = add.directionY = 1.0f;
    add.levelXp = 10;
    devserver::WriteShipAdd(e, add);
}

class LiveMap : public ::testing::Test {
protected:
    void SetUp() override {
        server.Start();
        ASSERT_TRUE(renderer.Init({1280, 720, true}));
        access = std::make_unique<sessiontest::ServerAccess>(server, "");

        scene.resources = &resources;
        scene.time.fixedDeltaTime = 0.016;
        scene.app.screenWidth = 1280;
        scene.app.screenHeight = 720;
        scene::ShipPrelabs::Register(scene);
        scene::MapPrelabs::Register(scene);
        auto& cam = scene.CreateObject("Main Camera");
        camera = &cam.AddComponent<engine::Camera>();
        camera->backgroundColor = {0.11f, 0.31f, 0.48f, 1};
        cam.AddComponent<scene::FixedWorldCamera>();
        scene.CreateObject("Physics").AddComponent<engine::Physics2D>();
        auto& net = scene.CreateObject("Network");
        socket = &net.AddComponent<network::GameSocket>();
        players = &net.AddComponent<world::PlayersNetwork>();
        session = &net.AddComponent<world::WebSocketConnection>();
        players->client = session;
        session->ws = socket;
        session->playersNetwork = players;
        access->Connect(*session);
        cam.AddComponent<scene::CameraControl>().playersNetwork = players;
        socket->OnOpen.Add([this] { ++opens; });
    }
    void TearDown() override { players->Reset(); }

    // Frames at the client's pace while the loopback I/O runs.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        return sessiontest::RunFramesUntil(scene, done, {0.016, seconds});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(0.016);
    }
    std::array<unsigned char, 4> Pixel(engine::Vec2 world) {
        engine::Vec2 p = camera->WorldToScreen(world);
        std::array<unsigned char, 4> px{};
        renderer.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y), px.data());
        return px;
    }
    // Any pixel in a small box around the point matches.
    bool AnyNear(engine::Vec2 world, float radius, const std::function<bool(const unsigned char*)>& match) {
        engine::Vec2 c = camera->WorldToScreen(world);
        float r = radius * camera->PixelsPerWorldUnit();
        for (int y = static_cast<int>(c.y - r); y <= static_cast<int>(c.y + r); ++y)
            for (int x = static_cast<int>(c.x - r); x <= static_cast<int>(c.x + r); ++x) {
                unsigned char px[4];
                if (renderer.ReadPixel(x, y, px) && match(px)) return true;
            }
        return false;
    }

    devserver::DevServer server;
    engine::Resources resources{shiptest::AssetsDir()};
    engine::Scene scene;
    engine::Renderer renderer;
    engine::SceneDrawer drawer;
    std::unique_ptr<sessiontest::ServerAccess> access;
    engine::Camera* camera = nullptr;
    network::GameSocket* socket = nullptr;
    world::PlayersNetwork* players = nullptr;
    world::WebSocketConnection* session = nullptr;
    int opens = 0;
};

TEST_F(LiveMap, ServerShipsSailAndShowWithNamesAndHpBars) {
    ASSERT_TRUE(RunUntil([&] { return opens > 0; }));
    const ShipSpec ships[] = {
        {"1", "player", "Guest", "sloop", 1000, 1000, 0, 0},
        {"101", "npc", "Merchant", "cog", 400, 800, 4, 2},
        {"102", "npc", "Corsair", "brig", 1200, 1200, -4, -2},
    };
    PacketEncoder add;
    add.BeginPacket(PacketEncoder::kShip, PacketEncoder::kAdd);
    for (const auto& s : ships) WriteShip(add, s);
    add.EndPacket();
    ASSERT_TRUE(server.SendBinary(add.Take()));
    ASSERT_TRUE(RunUntil([&] { return world::PlayersNetwork::players.size() == 3; }));
    scene::MapEntity* me = world::PlayersNetwork::myLocalMapEntity.Get();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->id, "1");

    // the merchant moves and sails a path, the corsair leaves the map
    PacketEncoder patch;
    patch.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch);
    patch.Id("101").U8(2);
    patch.U8(13).Vector2(3.0f, 1.5f);
    patch.U8(17).Cords2({{4.5f, 1.5f}, {4.5f, 2.5f}});
    patch.EndPacket();
    patch.BeginPacket(PacketEncoder::kShip, PacketEncoder::kRemove);
    patch.Id("102");
    patch.BeginScope();
    patch.U8(10).U32(600);
    patch.EndScope();
    patch.EndPacket();
    ASSERT_TRUE(server.SendBinary(patch.Take()));
    ASSERT_TRUE(RunUntil([&] { return world::PlayersNetwork::players.size() == 2; }));
    Frames(120);  // fades end; the merchant walks its path
    scene::MapEntity* merchant = world::PlayersNetwork::Find("101");
    ASSERT_NE(merchant, nullptr);
    EXPECT_EQ(merchant->GetTransform().Position(), (engine::Vec2{4.5f, 2.5f}));
    EXPECT_EQ(scene.Find("102"), nullptr);

    drawer.Draw(scene, renderer);
    std::filesystem::create_directories(std::string(TDR_BINARY_DIR) + "/screenshots");
    const std::string shot = std::string(TDR_BINARY_DIR) + "/screenshots/live_map.png";
    ASSERT_TRUE(renderer.SaveScreenshot(shot));

    // hulls where the ships are, and sea where the corsair was
    auto sea = [](const unsigned char* p) { return p[0] < 40 && p[1] > 60 && p[1] < 100 && p[2] > 100; };
    auto hull = [&](const unsigned char* p) { return !sea(p); };
    EXPECT_TRUE(AnyNear(me->GetTransform().Position(), 0.1f, hull));
    EXPECT_TRUE(AnyNear(merchant->GetTransform().Position(), 0.1f, hull));
    EXPECT_FALSE(AnyNear({-4, -2}, 0.3f, hull));
    // HP bars: the fill's green above each ship; the merchant's bar is half full, so its right half is dark
    auto green = [](const unsigned char* p) { return p[1] > 150 && p[0] < 120 && p[2] < 120; };
    engine::Vec2 bar = merchant->progressBarProgressBg->GetTransform().Position();
    EXPECT_TRUE(AnyNear(bar, 0.03f, green));
    EXPECT_FALSE(AnyNear(merchant->progressBarBg->GetTransform().Position() + engine::Vec2{0.3f, 0}, 0.02f, green));
    EXPECT_TRUE(AnyNear(me->progressBarProgressBg->GetTransform().Position() + engine::Vec2{0.3f, 0}, 0.02f, green));
    // names under the ships: light text pixels; the guild tag in yellow
    auto light = [](const unsigned char* p) { return p[0] > 180 && p[1] > 120; };
    EXPECT_TRUE(AnyNear(merchant->usernameText->GetTransform().Position(), 0.15f, light));
    auto yellow = [](const unsigned char* p) { return p[0] > 200 && p[1] > 180 && p[2] < 90; };
    EXPECT_TRUE(AnyNear(me->usernameText->GetTransform().Position() + engine::Vec2{-0.3f, 0}, 0.2f, yellow));
    EXPECT_EQ(me->usernameText->PlainText(), "[TDR] Guest");
}

}  // namespace
