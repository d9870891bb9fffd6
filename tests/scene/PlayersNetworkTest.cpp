#include <gtest/gtest.h>

#include "engine/SpriteRenderer.h"
#include "scene/EightDirectionalAnimator.h"
#include "scene/MapEntityTargetRing.h"
#include "scene/PlayerController.h"
#include "ShipTestScene.h"
#include "network/FrameTestSupport.h"
#include "network/protocol/FrameScope.h"
#include "support/LogCapture.h"

namespace {

using world::PlayersNetwork;
using network::PlayerSchema;
using scene::MapEntity;
using shiptest::ShipScene;

int CountNamed(engine::Scene& scene, const std::string& name) {
    int n = 0;
    for (auto* o : scene.FindObjectsOfType<MapEntity>(true))
        if (o->Object().Name() == name) ++n;
    return n;
}

TEST(PlayersNetworkAdd, TheAccountsShipIsLocal) {
    ShipScene s;
    MapEntity& other = s.Add(ShipScene::Record("70", {1, 1}));
    EXPECT_FALSE(other.isLocal);
    EXPECT_EQ(other.designSr->Object().Tag(), "MapEntity");
    EXPECT_FALSE(PlayersNetwork::myLocalMapEntity);

    MapEntity& me = s.AddLocal({2, -3});
    EXPECT_TRUE(me.isLocal);
    EXPECT_EQ(PlayersNetwork::myLocalMapEntity.Get(), &me);
    EXPECT_EQ(me.designSr->Object().Tag(), "Me");
    EXPECT_NE(me.designSr->GetComponent<scene::PlayerController>(), nullptr);
    EXPECT_EQ(other.designSr->GetComponent<scene::PlayerController>(), nullptr);
    EXPECT_TRUE(me.targetRing->Object().ActiveSelf());
    EXPECT_EQ(me.targetRing->targetRing->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(me.Object().Parent(), &s.registry->Object());
    EXPECT_EQ(me.GetTransform().Position(), (engine::Vec2{2, -3}));
    EXPECT_EQ(me.Object().Name(), "7");
}

// A ship template without a design sprite (a bare hull) still gives the registry its local ship; only the
// local input, which lives on the design's object, is left out.
TEST(PlayersNetworkAdd, TheLocalShipIsKnownWithoutADesignRenderer) {
    ShipScene s;
    s.scene.templates.Register("Prelabs/BareShip", [](engine::SceneObject& root) { root.AddComponent<MapEntity>(); });
    s.registry->playerPrelab = "Prelabs/BareShip";
    MapEntity& me = s.AddLocal({1, 2});
    EXPECT_FALSE(me.designSr);
    EXPECT_EQ(PlayersNetwork::myLocalMapEntity.Get(), &me);
    EXPECT_EQ(s.scene.FindObjectOfType<scene::PlayerController>(true), nullptr);
}

TEST(PlayersNetworkAdd, TagMaskScalesAndRipples) {
    struct Case {
        std::uint32_t mask;
        float scale;
        bool ripple;
    } cases[] = {{0, 1, false}, {1, 1.1f, false}, {2, 0.8f, false}, {3, 1.1f, false}, {4, 1, true}, {6, 0.8f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        ShipScene s;
        auto r = ShipScene::Record("1", {});
        r.tagMask = c.mask;
        MapEntity& ship = s.Add(r);
        EXPECT_FLOAT_EQ(ship.GetTransform().LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(ship.GetTransform().LocalScale().y, c.scale);
        EXPECT_EQ(ship.rippleEffect->ActiveSelf(), c.ripple);
        EXPECT_EQ(ship.tagMask, c.mask);
    }
}

TEST(PlayersNetworkAdd, FullRecordRunsEveryHandlerInOrder) {
    ShipScene s;
    auto r = ShipScene::Record(std::to_string(shiptest::kLocalId), {});
    r.guildTag = "GT";
    r.gold = 12;
    r.pearls = 3;
    r.maxXp = 100;
    r.levelXp = 40;
    r.decksCount = 3;
    r.calculatedGridPath = network::SyncPath{{{1, 1}}};
    const std::int64_t now = s.clock.UnixMillis();
    r.countdowns->Append("cannonGun", 1000);
    r.countdownLasts->Append("cannonGun", now);
    MapEntity& me = s.Add(r);
    EXPECT_EQ(me.usernameText->PlainText(), "[GT] Ship 7");
    EXPECT_EQ(me.gold, 12u);
    EXPECT_EQ(me.pearls, 3u);
    EXPECT_EQ(me.maxXp, 100u);
    EXPECT_EQ(me.levelXp, 40u);
    EXPECT_EQ(me.level, 3);
    EXPECT_EQ(me.hp, 80u);
    EXPECT_EQ(me.maxHp, 100u);
    EXPECT_FLOAT_EQ(me.progressBarProgressBg->GetTransform().LocalScale().x, 0.8f);
    EXPECT_EQ(me.decksCount, 3u);
    ASSERT_TRUE(me.calculatedGridPath);
    EXPECT_EQ(me.currentPathIndex, 0);
    EXPECT_EQ(me.countdownTimers["cannonGun"], 1000);  // countdowns came before countdownLasts
    EXPECT_EQ(s.registry->patchesActions.size(), 36u);
    EXPECT_EQ(s.registry->patchesActions.front().first, "tagMask");
    EXPECT_EQ(s.registry->patchesActions.back().first, "enemies");
}

TEST(PlayersNetworkAdd, RepeatedAddReplacesTheOldShip) {
    ShipScene s;
    MapEntity& first = s.Add(ShipScene::Record("5", {1, 0}));
    engine::Handle<MapEntity> old(&first);
    MapEntity& second = s.Add(ShipScene::Record("5", {2, 0}));
    EXPECT_NE(&first, &second);
    EXPECT_EQ(PlayersNetwork::Find("5"), &second);
    s.Frames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(CountNamed(s.scene, "5"), 1);
}

TEST(PlayersNetworkAdd, AddsBeyondTheBoundAreDroppedWithOneWarningUntilTheReset) {
    ShipScene s;
    testsupport::LogCapture log;
    const std::size_t max = PlayersNetwork::kMaxShips;
    for (std::size_t i = 0; i < max + 20; ++i)
        s.registry->AddShip(std::to_string(1000 + i), ShipScene::Record(std::to_string(1000 + i), {i * 3.0f, 0}));
    EXPECT_EQ(PlayersNetwork::players.size(), max);
    EXPECT_EQ(s.registry->limit.Dropped(), 20u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("More than " + std::to_string(max) + " ships on the map: " + std::to_string(1000 + max)));
    // a ship already on the map is still replaced at the bound
    s.registry->AddShip("1000", ShipScene::Record("1000", {5, 5}));
    EXPECT_EQ(PlayersNetwork::Find("1000")->GetTransform().Position(), (engine::Vec2{5, 5}));
    EXPECT_EQ(PlayersNetwork::players.size(), max);

    s.registry->Reset();
    s.AddLocal();
    EXPECT_TRUE(PlayersNetwork::myLocalMapEntity);
}

TEST(PlayersNetworkRemove, Cases) {
    struct Case {
        const char* name;
        std::string id;
        std::uint32_t hp;
        std::string effect;
        bool wreck;
    } cases[] = {
        {"destroyed with an effect", "2", 0, "ShipFieryExplosion", true},
        {"destroyed without an effect", "2", 0, "", false},
        {"left the map", "2", 50, "ShipFieryExplosion", false},
        {"local ship destroyed", "7", 0, "ShipFieryExplosion", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShipScene s;
        s.AddLocal({0, 0});
        MapEntity& ship = c.id == "7" ? *PlayersNetwork::myLocalMapEntity.Get() : s.Add(ShipScene::Record(c.id, {4, 1}));
        ship.destroyedEffectName = c.effect;
        engine::Handle<MapEntity> handle(&ship);
        engine::Vec2 at = ship.GetTransform().Position();
        PlayerSchema removal;
        removal.hp = c.hp;
        s.registry->RemoveShip(c.id, removal);
        EXPECT_EQ(PlayersNetwork::Find(c.id), nullptr);  // off the table at once
        engine::SceneObject* wreck = s.scene.Find("ShipFieryExplosion");
        EXPECT_EQ(wreck != nullptr, c.wreck);
        if (wreck) {
            EXPECT_EQ(wreck->transform.Position(), at);
            EXPECT_EQ(wreck->Parent(), nullptr);
        }
        s.Frames(30);  // half of the fade: the ship still shows, fading
        ASSERT_TRUE(handle);
        EXPECT_LT(handle->designSr->color.a, 1.0f);
        if (c.id == "7") {
            EXPECT_EQ(PlayersNetwork::myLocalMapEntity.Get(), &ship);  // kept until it is gone
        }
        s.Frames(40);
        EXPECT_FALSE(handle);
        EXPECT_FALSE(PlayersNetwork::myLocalMapEntity && c.id == "7");
    }
}

TEST(PlayersNetworkRemove, UnknownIdChangesNothing) {
    ShipScene s;
    s.Add(ShipScene::Record("2", {}));
    s.registry->RemoveShip("99", PlayerSchema{});
    EXPECT_EQ(PlayersNetwork::players.size(), 1u);
}

TEST(PlayersNetworkReset, DestroysEveryShipAndForgetsTheLocalOne) {
    ShipScene s;
    engine::Handle<MapEntity> me(&s.AddLocal());
    engine::Handle<MapEntity> other(&s.Add(ShipScene::Record("2", {})));
    s.registry->Reset();
    EXPECT_TRUE(PlayersNetwork::players.empty());
    EXPECT_FALSE(PlayersNetwork::myLocalMapEntity);
    s.Frames(1);
    EXPECT_FALSE(me);
    EXPECT_FALSE(other);
}

TEST(PlayersNetworkPatch, TargetsAndEnemiesResolveShipsOnTheMap) {
    ShipScene s;
    MapEntity& me = s.AddLocal();
    MapEntity& two = s.Add(ShipScene::Record("2", {}));
    s.Patch(me, "targetId", [](PlayerSchema& r) { r.targetId = "2"; });
    EXPECT_EQ(me.target.Get(), &two);
    s.Patch(me, "targetId", [](PlayerSchema& r) { r.targetId = "404"; });
    EXPECT_FALSE(me.target);
    EXPECT_EQ(me.targetId, "404");
    s.Patch(me, "targetId", [](PlayerSchema&) {});  // no value: unchanged
    EXPECT_EQ(me.targetId, "404");
    s.Patch(two, "targetId", [](PlayerSchema& r) { r.targetId = "7"; });  // another ship's target
    EXPECT_FALSE(me.target);
    EXPECT_FALSE(two.target);
    EXPECT_EQ(two.targetId, "7");

    s.Patch(me, "enemies", [](PlayerSchema& r) {
        r.enemies.emplace();
        r.enemies->Append("2", {});
        r.enemies->Append("404", {});
    });
    ASSERT_EQ(me.enemies.size(), 2u);
    EXPECT_EQ(me.enemies[0].first, "2");
    EXPECT_EQ(me.enemies[0].second.Get(), &two);
    EXPECT_EQ(me.enemies[1].first, "404");
    EXPECT_FALSE(me.enemies[1].second);

    // a destroyed enemy reads as none
    s.registry->RemoveShip("2", PlayerSchema{});
    s.Frames(70);
    EXPECT_FALSE(me.enemies[0].second);
}

TEST(PlayersNetworkPatch, ExperienceIsLocalButLevelIsForEveryShip) {
    ShipScene s;
    MapEntity& other = s.Add(ShipScene::Record("2", {}));
    s.Patch(other, "maxXp", [](PlayerSchema& r) { r.maxXp = 500; });
    s.Patch(other, "levelXp", [](PlayerSchema& r) { r.levelXp = 50; });
    s.Patch(other, "level", [](PlayerSchema& r) { r.level = 9; });
    EXPECT_EQ(other.maxXp, 0u);
    EXPECT_EQ(other.levelXp, 0u);
    EXPECT_EQ(other.level, 9);
    EXPECT_EQ(s.registry->FindHandler("id"), nullptr);
    EXPECT_EQ(s.registry->FindHandler("entityType"), nullptr);
}

TEST(PlayersNetworkPatch, DecoderRouteReachesTheNamedShip) {
    ShipScene s;
    MapEntity& two = s.Add(ShipScene::Record("2", {}));
    const auto& table = PlayerSchema::Schema();
    const auto* hpField = table.Find(10);
    ASSERT_NE(hpField, nullptr);
    ASSERT_EQ(hpField->name, "hp");
    EXPECT_FALSE(s.registry->BeginPatch("nope"));
    ASSERT_TRUE(s.registry->BeginPatch("2"));
    PlayerSchema r;
    r.hp = 10;
    s.registry->ApplyPatch(*hpField, r);
    EXPECT_EQ(two.hp, 10u);
    EXPECT_EQ(two.maxHp, 100u);
}


// Decoded patches reach each field's handler through the table by wire index, entries of the bulk fields
// read as a unit included; the fields without a handler change nothing.
TEST(PlayersNetworkPatch, DecodedFieldsReachTheirHandlers) {
    using devserver::PacketEncoder;
    ShipScene s;
    MapEntity& two = s.Add(ShipScene::Record("2", {1, 1}));
    MapEntity& three = s.Add(ShipScene::Record("3", {1, 1}));
    network::FrameHandlers handlers;
    handlers.ships = s.registry;
    PacketEncoder e;
    e.BeginPacket(PacketEncoder::kShip, PacketEncoder::kPatch).Id("2").U8(8);
    e.U8(11).U32(500).U8(10).U32(250).U8(3).Text("Mary").U8(12).Float(4.5f).U8(8).U8(6).U8(4).Text("GT");
    e.U8(1).Text("npc").U8(2).Text("9");
    for (const char* id : {"2", "3"}) e.Id(id).U8(3).U8(13).Vector2(3, -4).U8(14).Vector2(-1, -1).U8(10).U32(120);
    e.EndPacket();
    ASSERT_TRUE(network::FrameScope::DecodeMessage(e.Take(), handlers));

    EXPECT_EQ(two.maxHp, 500u);
    EXPECT_EQ(two.username, "Mary");
    EXPECT_FLOAT_EQ(two.speed, 4.5f);
    EXPECT_EQ(two.level, 6);
    EXPECT_EQ(two.guildTag, "GT");
    EXPECT_EQ(two.entityType, "player");
    EXPECT_EQ(two.id, "2");
    for (MapEntity* ship : {&two, &three}) {
        SCOPED_TRACE(ship->id);
        EXPECT_EQ(ship->hp, 120u);
        EXPECT_EQ(ship->GetTransform().Position(), (engine::Vec2{3, -4}));
        ASSERT_TRUE(ship->animator);
        EXPECT_EQ(ship->animator->facingIndex, scene::EightDirectionalAnimator::GetFacingIndex({-1, -1}));
        EXPECT_NE(ship->animator->facingIndex, scene::EightDirectionalAnimator::GetFacingIndex({1, 1}));
    }
}

// Patches and removes name a ship by 8 bytes, so the registry only ever holds ids they can name: a ship with a
// longer id is not added (one line), and one of exactly 8 bytes is patched and removed like any other.
TEST(PlayersNetworkPatch, OnlyIdsThatPatchesAndRemovesCanNameAreAdded) {
    ShipScene s;
    testsupport::LogCapture log;
    network::FrameHandlers handlers;
    handlers.ships = s.registry;
    devserver::PacketEncoder e;
    e.BeginPacket(devserver::PacketEncoder::kShip, devserver::PacketEncoder::kAdd);
    frametest::WriteFullShip(e, "12345678", 50);
    frametest::WriteFullShip(e, "123456789", 50);
    frametest::WriteFullShip(e, "1234567890", 50);
    e.EndPacket();
    e.BeginPacket(devserver::PacketEncoder::kShip, devserver::PacketEncoder::kPatch).Id("12345678").U8(1).U8(10).U32(9);
    e.EndPacket();
    ASSERT_TRUE(network::FrameScope::DecodeMessage(e.Take(), handlers));
    EXPECT_EQ(PlayersNetwork::players.size(), 1u);
    ASSERT_NE(PlayersNetwork::Find("12345678"), nullptr);
    EXPECT_EQ(PlayersNetwork::Find("12345678")->hp, 9u);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{
                               "[ADD] Entity id longer than 8 bytes, not added: 123456789 (and 1 more in this message)"});

    devserver::PacketEncoder remove;
    remove.BeginPacket(devserver::PacketEncoder::kShip, devserver::PacketEncoder::kRemove).Id("12345678").U16(0);
    remove.EndPacket();
    ASSERT_TRUE(network::FrameScope::DecodeMessage(remove.Take(), handlers));
    EXPECT_TRUE(PlayersNetwork::players.empty());
}

}  // namespace
