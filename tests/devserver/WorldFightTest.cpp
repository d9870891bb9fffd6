// The local server's rules of a fight: guns at their reload and range, hits, return fire, sinking, boarding,
// repairs, respawns, and the items the guns and specials use up.
#include <gtest/gtest.h>

#include "WorldTestSupport.h"

namespace {

using devserver::Point;
using nlohmann::json;
using worldtest::Played;

const json kAtFisher = {{"targetId", "103"}};  // anchored at (3, 1.5), 3.35 from the spawn

std::int64_t Item(const devserver::WorldShip& ship, const char* key) { return devserver::CountOf(ship.items, key); }

std::size_t ShotsBy(const Played& p, const std::string& owner) {
    std::size_t n = 0;
    for (const auto* e : p.stream.Shots("add")) n += e->record.ownerId == owner ? 1 : 0;
    return n;
}

TEST(WorldFightTest, AnAttackFiresAtTheReloadAndTheTargetFiresBack) {
    Played p;
    p.stream.Clear();
    p.Command("start_attack", kAtFisher);
    auto attacking = p.stream.Ships("patch", "1", "isAttacking");
    ASSERT_EQ(attacking.size(), 1u);
    EXPECT_TRUE(attacking[0]->record.isAttacking);
    EXPECT_EQ(p.stream.Ships("patch", "1", "targetId")[0]->record.targetId, "103");

    p.Run(0.05);
    auto shots = p.stream.Shots("add");
    ASSERT_EQ(shots.size(), 1u);
    const auto& shot = shots[0]->record;
    EXPECT_EQ(shot.ownerId, "1");
    EXPECT_EQ(shot.targetId, "103");
    EXPECT_EQ(shot.skinName, "cannonball");
    EXPECT_EQ(shot.damage, 45);  // cannonball_1; the harpoon's 3 units do not reach
    EXPECT_EQ(Item(p.world.Player(), "cannonball_1"), 499);
    auto reload = p.stream.Ships("patch", "1", "countdownLasts");
    ASSERT_EQ(reload.size(), 1u);
    EXPECT_EQ(*reload[0]->record.countdownLasts->Find("cannonGun"), worldtest::kStartUnixMs + 50);

    p.Run(0.45);  // 3.35 units at 8 a second
    auto landed = p.stream.Shots("remove");
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_TRUE(landed[0]->record.isFinished);
    EXPECT_EQ(landed[0]->record.damage, 45);
    auto hp = p.stream.Ships("patch", "103", "hp");
    ASSERT_EQ(hp.size(), 1u);
    EXPECT_EQ(hp[0]->record.hp, 955u);
    ASSERT_EQ(p.Ship("103").enemies.size(), 1u);
    EXPECT_EQ(p.Ship("103").enemies[0].id, "1");

    p.Run(0.95);  // 1.45 s after the first shot: still reloading
    EXPECT_EQ(ShotsBy(p, "1"), 1u);
    p.Run(0.1);
    EXPECT_EQ(ShotsBy(p, "1"), 2u);
    // the hit ship turned on its attacker
    EXPECT_TRUE(p.Ship("103").isAttacking);
    EXPECT_EQ(p.Ship("103").targetId, "1");
    EXPECT_GE(ShotsBy(p, "103"), 1u);
    ASSERT_TRUE(p.RunUntil([&] { return p.world.Player().hp < 1000; }, 2));
    EXPECT_EQ(p.world.Player().hp, 1000u - 29u);  // 25 and 2 a level

    p.Command("stop_attack");
    std::size_t fired = ShotsBy(p, "1");
    p.Run(3.0);
    EXPECT_EQ(ShotsBy(p, "1"), fired);

    // out of range nothing fires; the target is kept
    p.SailTo({-4, 0});
    p.Command("start_attack", kAtFisher);
    p.Run(3.0);
    EXPECT_EQ(ShotsBy(p, "1"), fired);
    EXPECT_TRUE(p.world.Player().isAttacking);
}

TEST(WorldFightTest, ASunkShipPaysItsWinnerLeavesItsWreckAndComesBack) {
    Played p;
    p.Command("set_cannonball_item", {{"item", "cannonball_2"}});
    EXPECT_EQ(p.world.Player().selectedCannonballItem, "cannonball_2");
    p.Command("set_cannonball_item", {{"item", "cannonball_9"}});  // not owned
    EXPECT_EQ(p.world.Player().selectedCannonballItem, "cannonball_2");
    std::uint64_t gold = p.world.Player().gold;
    p.Command("start_attack", kAtFisher);
    ASSERT_TRUE(p.RunUntil([&] { return p.Ship("103").destroyed; }, 40));

    EXPECT_EQ(Item(p.world.Player(), "cannonball_2"), 100 - 16);  // 1000 HP at 65 a shot
    auto heavy = p.stream.Ships("patch", "103", "isHeavyDamaged");
    ASSERT_FALSE(heavy.empty());
    EXPECT_TRUE(heavy[0]->record.isHeavyDamaged);
    auto wreck = p.stream.Ships("remove", "103");
    ASSERT_EQ(wreck.size(), 1u);
    EXPECT_EQ(wreck[0]->record.hp, 0u);
    EXPECT_EQ(p.world.Player().gold, gold + 100);  // 50 a level
    EXPECT_EQ(p.world.Player().levelXp, 40u);
    EXPECT_FALSE(p.world.Player().isAttacking);
    EXPECT_EQ(p.stream.Ships("patch", "1", "targetId").back()->record.targetId, "");

    p.stream.Clear();
    p.Run(19.5);
    EXPECT_TRUE(p.stream.Ships("add", "103").empty());
    p.Run(1.0);  // the map's interval for anchored ships: 20 s
    auto back = p.stream.Ships("add", "103");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->record.hp, 1000u);
    EXPECT_FLOAT_EQ(back[0]->record.position.x, 3.0f);
}

TEST(WorldFightTest, OnlyAHeavilyDamagedShipAlongsideCanBeBoarded) {
    Played p;
    p.Command("assault", {{"targetId", "103"}});  // whole and far off
    p.Command("start_attack", kAtFisher);
    ASSERT_TRUE(p.RunUntil([&] { return p.Ship("103").isHeavyDamaged; }, 40));
    p.Command("stop_attack");
    p.Command("assault", {{"targetId", "103"}});  // 3.35 away
    EXPECT_FALSE(p.Ship("103").destroyed);
    p.SailTo({3.0f, 0.8f});
    p.stream.Clear();
    p.Command("assault", {{"targetId", "103"}});
    EXPECT_TRUE(p.Ship("103").destroyed);
    auto boarded = p.stream.Ships("patch", "1", "lastAssaultedAt");
    ASSERT_EQ(boarded.size(), 1u);
    EXPECT_EQ(static_cast<std::int64_t>(boarded[0]->record.lastAssaultedAt), p.world.NowUnixMs());
    ASSERT_EQ(p.stream.Ships("remove", "103").size(), 1u);
    EXPECT_EQ(p.stream.Ships("remove", "103")[0]->record.hp, 0u);
}

TEST(WorldFightTest, RepairsRegainHpEachTickUntilTheShipIsWhole) {
    worldtest::EditedFixtures fixtures([](json& me) { me["hp"] = 700; });
    Played p(worldtest::Options(fixtures.Path()));
    p.Command("toggle_repair");
    EXPECT_TRUE(p.world.Player().isRepairing);
    ASSERT_EQ(p.stream.Ships("patch", "1", "countdownLasts").size(), 1u);
    p.Run(1.0);
    EXPECT_EQ(p.world.Player().hp, 760u);  // the sloop's 60 a second
    p.Run(4.0);
    EXPECT_EQ(p.world.Player().hp, 1000u);
    EXPECT_FALSE(p.world.Player().isRepairing);
    EXPECT_FALSE(p.stream.Ships("patch", "1", "isRepairing").back()->record.isRepairing);
    p.Command("toggle_repair");  // whole: nothing to repair
    EXPECT_FALSE(p.world.Player().isRepairing);
}

TEST(WorldFightTest, BarrelsAndArmorPlatesAreUsedUpShotByShotAndHitByHit) {
    worldtest::EditedFixtures fixtures([](json& me) {
        me["PlayerItems"][0]["special_3"] = 1;
        me["PlayerItems"][0]["special_4"] = 1;
    });
    Played p(worldtest::Options(fixtures.Path()));
    p.Command("toggle_armor_plate");
    p.Command("toggle_gunpowder_barrel");
    EXPECT_EQ(p.world.Player().enabledSpecials, 3);
    p.stream.Clear();
    p.Command("start_attack", kAtFisher);
    p.Run(0.05);
    ASSERT_EQ(ShotsBy(p, "1"), 1u);
    const auto& lob = p.stream.Shots("add")[0]->record;
    EXPECT_EQ(lob.damageBoost, 8 | 2);  // lobbed, in the barrel's colours
    EXPECT_EQ(lob.skinName, "barrel_shot");
    EXPECT_EQ(lob.damage, 45 * 3 / 2);
    EXPECT_EQ(Item(p.world.Player(), "special_3"), 0);
    EXPECT_EQ(p.world.Player().enabledSpecials & 1, 0);  // no barrel left

    // the return fire meets the plate: half the damage, in the shield's colours
    ASSERT_TRUE(p.RunUntil([&] { return p.world.Player().hp < 1000; }, 3));
    EXPECT_EQ(p.world.Player().hp, 1000u - 29u / 2u);
    bool shielded = false;
    for (const auto* e : p.stream.Shots("remove"))
        if (e->record.targetId == "1") shielded = e->record.damageBoost & 4;
    EXPECT_TRUE(shielded);
    EXPECT_EQ(Item(p.world.Player(), "special_4"), 0);
    EXPECT_EQ(p.world.Player().enabledSpecials, 0);
    p.Command("toggle_armor_plate");  // none left: refused, and said so
    EXPECT_EQ(p.world.Player().enabledSpecials, 0);
    EXPECT_EQ(p.stream.Ships("patch", "1", "enabledSpecials").back()->record.enabledSpecials, 0);
}

TEST(WorldFightTest, ASunkPlayerRespawnsAtTheSpawnOnlyAfterTheDelay) {
    worldtest::EditedFixtures fixtures([](json& me) { me["hp"] = 40; });
    Played p(worldtest::Options(fixtures.Path()));
    p.Command("start_attack", kAtFisher);
    ASSERT_TRUE(p.RunUntil([&] { return p.world.Player().destroyed; }, 10));
    auto wreck = p.stream.Ships("remove", "1");
    ASSERT_EQ(wreck.size(), 1u);
    EXPECT_EQ(wreck[0]->record.hp, 0u);
    EXPECT_FALSE(p.Ship("103").isAttacking);

    p.stream.Clear();
    p.Command("move", {{"x", 2}, {"y", 2}});  // a wreck does not sail
    p.Command("respawn");                     // too soon
    EXPECT_TRUE(p.stream.ships.events.empty());
    p.Run(5.0);
    p.Command("respawn");
    auto back = p.stream.Ships("add", "1");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->record.hp, 1000u);
    EXPECT_EQ(back[0]->record.position, (engine::Vec2{0, 0}));
    p.Command("respawn");  // once
    EXPECT_EQ(p.stream.Ships("add", "1").size(), 1u);
}

}  // namespace
