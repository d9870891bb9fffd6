// The sea map end to end against the local game server: the account's map with islands, fog and rain; two
// ships fire at each other, the shots fly and land, a treasure appears and is picked up. Headless
// screenshots are written under the build folder ("screenshots/map_*.png") for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "MapTestScene.h"
#include "devserver/DevServer.h"
#include "devserver/PacketEncoder.h"
#include "devserver/ShipAdd.h"
#include "engine/AudioMixer.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/SceneDrawer.h"
#include "world/ChatView.h"
#include "network/SessionTestSupport.h"
#include "scene/MapDamageText.h"
#include "scene/MapProjectile.h"
#include "world/MapSceneBuilder.h"
#include "scene/ShipPrelabs.h"
#include "support/SceneRunner.h"

namespace {

using devserver::PacketEncoder;

class QuietChat final : public world::ChatView {
public:
    void AppendMessage(const std::string&, const std::string&) override {}
    void ClearMessages() override {}
    void LoadHistory() override {}
};

std::string MeWithStormyMap() {
    std::string grid;
    for (int r = 0; r < 40 * 4; ++r) {
        if (r) grid += ',';
        for (int c = 0; c < 40 * 4; ++c) grid += (c > 110 && c < 122 && r > 60 && r < 74) ? '1' : '0';
    }
    nlohmann::json me = {
        {"id", 1}, {"username", "Guest"}, {"hp", 1000},
        {"Map", {{"id", 1}, {"name", "Storm Reach"}, {"pvp", true}, {"gridData", grid}, {"gridSize", 40},
                 {"waterHexColor", "#2a6fa8"}, {"environmentMask", 3},
                 {"MapsObjects", {{{"id", 1}, {"name", "rock"}, {"x", 9}, {"y", -3.5}, {"size", 2.5}},
                                  {{"id", 2}, {"name", "o2"}, {"x", -8}, {"y", 4}, {"size", 3}},
                                  {{"id", 3}, {"name", "lost-island"}, {"x", -2}, {"y", -6}, {"size", 2}}}}}},
    };
    return me.dump();
}

void WriteShip(PacketEncoder& e, const std::string& id, const std::string& name, const std::string& skin, float x, float y) {
    devserver::ShipAdd add;
    add.id = id;
    add.username = name;
    add.skinName = skin;
    add.damagedEffectName = "v_damage_fire";
    add.destroyedEffectName = "ShipFieryExplosion";
    add.level = 5;
    add.hp = 800;
    add.maxHp = 1000;
    add.speed = 0;
    add.x = x;
    add.y = y;
    add.directionX = x < 0 ? 1.0f : -1.0f;
    add.directionY = 0;
    add.levelXp = 10;
    add.isAttacking = true;
    devserver::WriteShipAdd(e, add);
}

void WriteShot(PacketEncoder& e, const std::string& id, const std::string& owner, const std::string& target,
               const std::string& skin, float speed, std::uint8_t boost, bool finished, std::int32_t damage) {
    e.U8(1).Text(id);
    e.U8(2).Text(owner);
    e.U8(3).Text(target);
    e.U8(4).Text(skin);
    e.U8(5).Text("cannon_shot");
    e.U8(6).Text("v_cannon_smoke");
    e.U8(7).Text("v_hit_explosion");
    e.U8(8).Text("");
    e.U8(9).Float(speed);
    e.U8(10).I32(damage);
    e.U8(11).Vector2(0, 0);
    e.U8(12).U8(boost);
    e.U8(13).Bool(finished);
}

class MapSceneTest : public ::testing::Test, protected sessiontest::NetworkObject {
protected:
    void SetUp() override {
        server.SetReply("/me", {200, MeWithStormyMap()});
        server.Start();
        access = std::make_unique<sessiontest::ServerAccess>(server, "t0k3n");

        engine::Scene& scene = world.scene;
        scene::ShipPrelabs::Register(scene);
        auto& camObject = scene.CreateObject("Main Camera");
        camera = &camObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        auto& audio = scene.CreateObject("Sound");
        audio.AddComponent<scene::SoundManager>();
        world.Frames(1);  // the sound service opens the (dummy) device and routes the effects

        auto addMap = [&](engine::SceneObject& object) -> world::MapNetwork& {
            return world::MapSceneBuilder::Build(scene, {&object, &camObject});
        };
        static_cast<NetworkObject&>(*this) = sessiontest::BuildNetworkObject(scene, *access, {&chat, addMap});
        players->client = connection;
        network->SetActive(true);

        engine::RendererOptions ro;
        ro.headless = true;
        ro.width = 960;
        ro.height = 540;
        ASSERT_TRUE(renderer.Init(ro));
        world.scene.app.screenWidth = ro.width;
        world.scene.app.screenHeight = ro.height;
        std::filesystem::create_directories(ShotDir());
    }

    static std::string ShotDir() { return std::string(TDR_BINARY_DIR) + "/screenshots"; }

    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        return sessiontest::RunFramesUntil(world.scene, done, {0.001, seconds});
    }
    // Game time at 60 frames a second, the camera on the local ship.
    void Play(double seconds) {
        for (double t = 0; t < seconds; t += 1 / 60.0) {
            world.scene.RunFrame(1 / 60.0);
            if (scene::MapEntity* me = players->myLocalMapEntity.Get())
                camera->GetTransform().SetPosition(me->GetTransform().Position());
        }
    }
    void Shot(const std::string& name) {
        drawer.Draw(world.scene, renderer);
        ASSERT_TRUE(renderer.SaveScreenshot(ShotDir() + "/map_" + name + ".png"));
    }
    // The pixel at a world point of the last drawn frame.
    engine::Color PixelAt(engine::Vec2 world) {
        engine::Vec2 s = camera->WorldToScreen(world);
        unsigned char p[4] = {};
        EXPECT_TRUE(renderer.ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y), p));
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    static float Luma(engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
    int DamageTexts() { return static_cast<int>(world.scene.FindObjectsOfType<scene::MapDamageText>().size()); }

    devserver::DevServer server;
    maptest::MapTestScene world;
    std::unique_ptr<sessiontest::ServerAccess> access;
    QuietChat chat;
    engine::Camera* camera = nullptr;
    engine::Renderer renderer;
    engine::SceneDrawer drawer;
};

TEST_F(MapSceneTest, ShipsFireAtEachOtherAndATreasureIsPickedUp) {
    ASSERT_TRUE(RunUntil([&] { return ws->ReadyState() == 1 && !map->objects.empty(); }));
    ASSERT_TRUE(server.WaitForConnections(1, 5));
    EXPECT_FLOAT_EQ(world::MapNetwork::gridSize, 40);
    EXPECT_EQ(map->objects.size(), 3u);
    EXPECT_TRUE(map->fog->ActiveSelf());
    EXPECT_TRUE(map->rain->ActiveSelf());
    EXPECT_TRUE(map->isPvP);

    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kAdd);
    WriteShip(e, "1", "Guest", "sloop", 0, 0);
    WriteShip(e, "2", "Raider", "brig", 4.5f, 1.5f);
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kTreasure, PacketEncoder::kAdd);
    e.U8(1).Text("t1").U8(2).Vector2(1.5f, -1.6f).U8(3).Text("treasure_chest");
    e.EndPacket();
    ASSERT_TRUE(server.SendBinary(e.Take()));
    ASSERT_TRUE(RunUntil([&] { return players->myLocalMapEntity && world::TreasuresNetwork::treasures.count("t1"); }));
    Play(1.2);  // ships and the treasure fade in
    Shot("1_map");

    // the sea shows the map's water colour; far from the ship the fog covers it, around the ship it is clear
    engine::Color openSea = PixelAt({-1.5f, 2.5f});
    EXPECT_GT(openSea.b, openSea.r + 0.2f);
    engine::Color fogged = PixelAt({-7.5f, -4.2f});
    EXPECT_GT(Luma(fogged), Luma(openSea) + 0.2f);

    long long playsBefore = engine::AudioMixer::Active()->PlayCount();
    e.BeginPacket(PacketEncoder::kProjectile, PacketEncoder::kAdd);
    WriteShot(e, "p1", "1", "2", "cannonball", 6, 0, false, 0);
    WriteShot(e, "p2", "2", "1", "barrel_shot", 5, scene::MapProjectile::PARABOLIC_FLAG, false, 0);
    e.EndPacket();
    ASSERT_TRUE(server.SendBinary(e.Take()));
    ASSERT_TRUE(RunUntil([&] { return projectiles->list.size() == 2; }));
    EXPECT_EQ(engine::AudioMixer::Active()->PlayCount(), playsBefore + 2);
    Play(0.4);
    scene::MapProjectile* lob = projectiles->list["p2"].Get();
    ASSERT_TRUE(lob);
    EXPECT_TRUE(lob->isFlying);
    EXPECT_GT(lob->GetTransform().Position().y, 0.75f);  // up on its arc between the ships
    Shot("2_in_flight");

    Play(1.0);  // both have landed by now
    EXPECT_FALSE(projectiles->list["p1"]->isFlying);
    EXPECT_FALSE(projectiles->list["p2"]->isFlying);
    e.BeginPacket(PacketEncoder::kProjectile, PacketEncoder::kRemove);
    e.Id("p1").BeginScope().U8(2).Text("1").U8(3).Text("2").U8(10).I32(120).U8(13).Bool(true).EndScope();
    e.Id("p2").BeginScope().U8(2).Text("2").U8(3).Text("1").U8(10).I32(85).U8(12).U8(2).U8(13).Bool(true).EndScope();
    e.EndPacket();
    e.BeginPacket(PacketEncoder::kTreasure, PacketEncoder::kRemove).Id("t1").BeginScope().EndScope().EndPacket();
    ASSERT_TRUE(server.SendBinary(e.Take()));
    ASSERT_TRUE(RunUntil([&] { return projectiles->list.empty() && world::TreasuresNetwork::treasures.empty(); }));
    EXPECT_EQ(DamageTexts(), 2);
    // the foreign shot at the local ship marks its owner as an enemy
    EXPECT_TRUE(world::PlayersNetwork::Find("2")->targetRing->Object().ActiveSelf());
    Play(0.3);
    Shot("3_hits");

    Play(1.5);  // the picked-up treasure has faded out, the shots are gone
    EXPECT_TRUE(world.scene.FindObjectsWithTag("Treasure").empty());
    EXPECT_EQ(world.scene.FindObjectsOfType<scene::MapProjectile>().size(), 0u);
    Shot("4_after");
}

}  // namespace
