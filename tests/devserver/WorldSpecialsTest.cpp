// The local server's answers to the control panel's item commands: the specials a player activates, their
// cooldowns and effects, and the quick-slot assignment kept with the account.
#include <gtest/gtest.h>

#include "WorldTestSupport.h"

namespace {

using nlohmann::json;
using worldtest::Played;

std::int64_t Count(const devserver::Counts& counts, const char* key) { return devserver::CountOf(counts, key); }

TEST(WorldSpecialsTest, AHealingCostsOneItemRestoresHpAndRechargesBeforeTheNext) {
    worldtest::EditedFixtures fixtures([](json& me) { me["hp"] = 500; });
    Played p(worldtest::Options(fixtures.Path()));
    const auto& me = p.world.Player();
    const std::int64_t owned = Count(me.items, "special_1");
    ASSERT_GT(owned, 1);
    EXPECT_EQ(Count(me.countdowns, "special_1"), 10000) << "the length the client's overlay divides by";
    p.stream.Clear();
    p.Command("activate_special", {{"id", "special_1"}});
    EXPECT_EQ(me.hp, 750u);
    EXPECT_EQ(Count(me.items, "special_1"), owned - 1);
    EXPECT_EQ(Count(me.countdownLasts, "special_1"), p.world.NowUnixMs());
    EXPECT_EQ(me.enabledSpecials & devserver::kSpecialHealing, devserver::kSpecialHealing);
    EXPECT_EQ(p.stream.Ships("patch", "1", "hp").size(), 1u);
    EXPECT_EQ(p.stream.Ships("patch", "1", "items").size(), 1u);

    p.Run(1.0);
    p.Command("activate_special", {{"id", "special_1"}});  // recharging: refused
    EXPECT_EQ(Count(me.items, "special_1"), owned - 1);
    p.Run(1.5);
    EXPECT_EQ(me.enabledSpecials & devserver::kSpecialHealing, 0) << "the splash wears off";
    EXPECT_EQ(p.stream.Ships("patch", "1", "enabledSpecials").back()->record.enabledSpecials, 0u);
    p.Run(8.0);
    p.Command("activate_special", {{"id", "special_1"}});
    EXPECT_EQ(Count(me.items, "special_1"), owned - 2);
    EXPECT_EQ(me.hp, 1000u) << "never above the maximum";
}

TEST(WorldSpecialsTest, ASpeedBoostQuickensTheShipUntilItWearsOff) {
    Played p;
    const auto& me = p.world.Player();
    const float pace = me.speed;
    p.Command("activate_special", {{"id", "special_7"}});
    EXPECT_FLOAT_EQ(me.speed, pace * 1.5f);
    EXPECT_FLOAT_EQ(p.stream.Ships("patch", "1", "speed").back()->record.speed, pace * 1.5f);
    p.Run(5.05);
    EXPECT_FLOAT_EQ(me.speed, pace);
    EXPECT_FLOAT_EQ(p.stream.Ships("patch", "1", "speed").back()->record.speed, pace);
}

TEST(WorldSpecialsTest, WhatCannotBeActivatedChangesNothing) {
    Played p;
    p.stream.Clear();
    for (const json& args : {json{{"id", "special_9"}},  // not owned
                             json{{"id", "special_4"}},  // the armor plate has its toggle
                             json{{"id", "cannonball_1"}}, json{{"id", 1}}, json(nullptr)}) {
        SCOPED_TRACE(args.dump());
        p.Command("activate_special", args);
    }
    EXPECT_TRUE(p.stream.ships.events.empty());
}

TEST(WorldSpecialsTest, TheQuickSlotsAreKeptForTheNextAccountFetch) {
    Played p;
    p.stream.Clear();
    const std::string slots = R"({"0":"special_1","1":"","2":"","3":"","4":"","5":"","6":"","7":"","8":"harpoon_1"})";
    p.Command("update_custom_slots", {{"json", slots}});
    EXPECT_EQ(p.world.Account()["customSlotsJson"], slots);
    p.Command("update_custom_slots", {{"json", 5}});
    p.Command("update_custom_slots", nullptr);
    EXPECT_EQ(p.world.Account()["customSlotsJson"], slots) << "only a text is stored";
    EXPECT_TRUE(p.stream.ships.events.empty()) << "no answer but the next account record";
}

}  // namespace
