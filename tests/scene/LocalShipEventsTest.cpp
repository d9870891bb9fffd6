// The local ship's setters tell the interface through the scene's events, in the order the ship entity gives,
// and a remote ship tells it nothing (but the logout refresh, which every ship's countdown raises).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "scene/LocalShipEvents.h"
#include "scene/MapEvents.h"
#include "ShipTestScene.h"

namespace {

using scene::LocalShipEvents;
using scene::MapEntity;
using shiptest::ShipScene;

// Records every local-ship event by name, in raise order, for as long as it lives.
struct Recorder : engine::Lifetime {
    std::vector<std::string> raised;

    Recorder() {
        auto note = [this](const char* name) { return [this, name](auto&&...) { raised.push_back(name); }; };
        LocalShipEvents::hpChanged.Add(this, note("hp"));
        LocalShipEvents::xpChanged.Add(this, note("xp"));
        LocalShipEvents::currenciesChanged.Add(this, note("currencies"));
        LocalShipEvents::startAttackChanged.Add(this, note("startAttack"));
        LocalShipEvents::stopAttackChanged.Add(this, note("stopAttack"));
        LocalShipEvents::repairChanged.Add(this, note("repair"));
        LocalShipEvents::cannonBallsChanged.Add(this, note("cannonBalls"));
        LocalShipEvents::harpoonsChanged.Add(this, note("harpoons"));
        LocalShipEvents::gunpowderBarrelChanged.Add(this, note("gunpowderBarrel"));
        LocalShipEvents::armorPlateChanged.Add(this, note("armorPlate"));
        LocalShipEvents::specialChanged.Add(this, note("special"));
        LocalShipEvents::questsChanged.Add(this, note("quests"));
        LocalShipEvents::notificationsChanged.Add(this, note("notifications"));
        LocalShipEvents::loggingOutChanged.Add(this, note("loggingOut"));
        LocalShipEvents::mapEventsCountChanged.Add(this, note("mapEventsCount"));
        LocalShipEvents::pvpPointsChanged.Add(this, note("pvpPoints"));
        LocalShipEvents::guildTagChanged.Add(this, note("guildTag"));
        LocalShipEvents::destroyed.Add(this, note("destroyed"));
    }
};

using Strings = std::vector<std::string>;

struct Case {
    const char* setter;
    std::function<void(MapEntity&)> call;
    Strings local;   // what the local ship raises, in order
    Strings remote;  // what any other ship raises
};

TEST(LocalShipEventsTest, EachSetterRaisesItsEventsInOrderForTheLocalShipOnly) {
    MapEntity::Dictionary<std::int64_t> counts;
    counts.Append("cannonball_iron", 5);
    const Case cases[] = {
        {"SetHp", [](MapEntity& s) { s.SetHp(10, 100); }, {"hp", "repair"}, {}},
        {"SetXp", [](MapEntity& s) { s.SetXp(5, 50, 4); }, {"xp"}, {}},
        {"SetCurrencies", [](MapEntity& s) { s.SetCurrencies(1000, 3); }, {"currencies"}, {}},
        {"SetAttacking", [](MapEntity& s) { s.SetAttacking(true); }, {"startAttack", "stopAttack"}, {}},
        {"SetRepairing", [](MapEntity& s) { s.SetRepairing(true); }, {"repair"}, {}},
        {"SetEnabledSpecials", [](MapEntity& s) { s.SetEnabledSpecials(3); }, {"gunpowderBarrel", "armorPlate"}, {}},
        {"SetItems", [&](MapEntity& s) { s.SetItems(counts); },
         {"cannonBalls", "harpoons", "gunpowderBarrel", "armorPlate", "special"}, {}},
        {"SetSelectedCannonballItem", [](MapEntity& s) { s.SetSelectedCannonballItem("cannonball_fire"); },
         {"cannonBalls"}, {}},
        {"SetSelectedHarpoonItem", [](MapEntity& s) { s.SetSelectedHarpoonItem("harpoon_gold"); }, {"harpoons"}, {}},
        {"SetQuests", [](MapEntity& s) { s.SetQuests({}); }, {"quests"}, {}},
        {"SetNotifications", [](MapEntity& s) { s.SetNotifications({}); }, {"notifications"}, {}},
        {"SetLoggingOutTime", [](MapEntity& s) { s.SetLoggingOutTime(5); }, {"loggingOut"}, {"loggingOut"}},
        {"SetMapEventsCount", [](MapEntity& s) { s.SetMapEventsCount(2); }, {"mapEventsCount"}, {}},
        {"SetPvpPoints", [](MapEntity& s) { s.SetPvpPoints(9); }, {"pvpPoints"}, {}},
        {"SetGuildTag", [](MapEntity& s) { s.SetGuildTag("ABC"); }, {"guildTag"}, {}},
        {"SetUsername", [](MapEntity& s) { s.SetUsername("Anne"); }, {}, {}},
        {"SetDecksCount", [](MapEntity& s) { s.SetDecksCount(2); }, {}, {}},
    };
    ShipScene s;
    MapEntity& local = s.AddLocal();
    MapEntity& remote = s.Add(ShipScene::Record("99", {1, 1}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setter);
        {
            Recorder r;
            c.call(local);
            EXPECT_EQ(r.raised, c.local);
        }
        {
            Recorder r;
            c.call(remote);
            EXPECT_EQ(r.raised, c.remote);
        }
    }
}

TEST(LocalShipEventsTest, TheCountdownRefresherTellsTheCooldownReadoutsInOrder) {
    ShipScene s;
    MapEntity& ship = s.AddLocal();
    MapEntity::Dictionary<std::int64_t> lengths, lasts;
    lengths.Append("cannonGun", 1000);
    lasts.Append("cannonGun", s.clock.UnixMillis());
    ship.SetCountdowns(lengths);
    Recorder r;
    ship.SetCountdownLasts(lasts);
    s.Frames(1);
    ASSERT_GE(r.raised.size(), 5u);
    EXPECT_EQ(Strings(r.raised.begin(), r.raised.begin() + 5),
              (Strings{"repair", "startAttack", "cannonBalls", "harpoons", "special"}));
}

TEST(LocalShipEventsTest, RegistryHandlersReachTheEventsThroughTheShipsSetters) {
    ShipScene s;
    MapEntity& local = s.AddLocal();
    MapEntity& remote = s.Add(ShipScene::Record("99", {1, 1}));
    Recorder r;
    s.Patch(local, "gold", [](auto& p) { p.gold = 5; });
    s.Patch(local, "pearls", [](auto& p) { p.pearls = 6; });
    s.Patch(local, "level", [](auto& p) { p.level = 7; });
    s.Patch(local, "maxXp", [](auto& p) { p.maxXp = 70; });
    s.Patch(local, "levelXp", [](auto& p) { p.levelXp = 8; });
    s.Patch(remote, "gold", [](auto& p) { p.gold = 5; });
    s.Patch(remote, "level", [](auto& p) { p.level = 7; });
    s.Patch(remote, "levelXp", [](auto& p) { p.levelXp = 8; });
    EXPECT_EQ(r.raised, (Strings{"currencies", "currencies", "xp", "xp", "xp"}));
    EXPECT_EQ(local.gold, 5u);
    EXPECT_EQ(local.pearls, 6u);
    EXPECT_EQ(remote.level, 7);
    EXPECT_EQ(remote.levelXp, 0u);
}

TEST(LocalShipEventsTest, ADestroyedLocalShipEmptiesTheHpBarAndAsksForTheDialog) {
    ShipScene s;
    network::PlayerSchema record = ShipScene::Record(std::to_string(shiptest::kLocalId), {});
    record.destroyedEffectName = "v_wreck";
    s.Add(record);
    network::PlayerSchema other = ShipScene::Record("99", {1, 1});
    other.destroyedEffectName = "v_wreck";
    s.Add(other);
    Recorder r;
    std::vector<std::uint32_t> hp;
    LocalShipEvents::hpChanged.Add(&r, [&](std::uint32_t value, std::uint32_t) { hp.push_back(value); });
    network::PlayerSchema gone;
    gone.hp = 0;
    s.registry->RemoveShip("99", gone);
    EXPECT_TRUE(r.raised.empty());
    s.registry->RemoveShip(std::to_string(shiptest::kLocalId), gone);
    EXPECT_EQ(r.raised, (Strings{"hp", "destroyed"}));
    EXPECT_EQ(hp, (std::vector<std::uint32_t>{0}));
}

TEST(LocalShipEventsTest, HandlersOfADestroyedOwnerAreDropped) {
    ShipScene s;
    MapEntity& ship = s.AddLocal();
    int calls = 0;
    {
        Recorder owner;
        LocalShipEvents::hpChanged.Add(&owner, [&](auto, auto) { ++calls; });
        ship.SetHp(1, 2);
    }
    ship.SetHp(2, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(LocalShipEvents::hpChanged.HasHandlers());
}

}  // namespace
