#include <gtest/gtest.h>

#include <cmath>

#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "scene/EightDirectionalAnimator.h"
#include "scene/MapEntityTargetRing.h"
#include "scene/ParticleSheetPlayer.h"
#include "ShipTestScene.h"

namespace {

using scene::MapEntity;
using shiptest::ShipScene;

engine::SpriteRenderer& Fill(MapEntity& s) { return *s.progressBarProgressBg.Get(); }

TEST(MapEntityHpBar, FillShrinksTowardsItsLeftEnd) {
    ShipScene s;
    MapEntity& ship = s.Add(ShipScene::Record("1", {}));
    struct Case {
        std::uint32_t hp, maxHp;
        float x;
    } cases[] = {{50, 100, 0.5f}, {100, 100, 1}, {150, 100, 1}, {0, 100, 0}, {10, 0, 0}, {0, 0, 0},
                 {0xFFFFFFFFu, 0xFFFFFFFFu, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp);
        ship.SetHp(c.hp, c.maxHp);
        EXPECT_FLOAT_EQ(Fill(ship).GetTransform().LocalScale().x, c.x);
        EXPECT_FLOAT_EQ(Fill(ship).GetTransform().LocalPosition().x, (1 - c.x) * -0.5f);
        EXPECT_EQ(ship.hp, c.hp);
        EXPECT_EQ(ship.maxHp, c.maxHp);
    }
}

TEST(MapEntityPath, WalksOnTheFixedStepAndLandsExactlyOnWaypoints) {
    ShipScene s;
    MapEntity& ship = s.Add(ShipScene::Record("1", {0, 0}));
    ship.speed = 1;  // 0.016 per step
    auto* animator = ship.animator.Get();
    s.registry->SetPath(ship, {{{0, -1}}, {{0.01f, -1}}});
    s.Frames(1);
    EXPECT_NEAR(ship.GetTransform().Position().y, -0.016f, 1e-6f);
    EXPECT_EQ(animator->facingIndex, 1);  // straight down
    s.Frames(61);                         // 0.992 walked: 0.008 left, less than a step
    EXPECT_EQ(ship.currentPathIndex, 0);
    s.Frames(1);  // overshoot: exactly on the waypoint, facing unchanged
    EXPECT_EQ(ship.GetTransform().Position(), (engine::Vec2{0, -1}));
    EXPECT_EQ(ship.currentPathIndex, 1);
    EXPECT_EQ(animator->facingIndex, 1);
    s.Frames(1);  // 0.01 to the right is less than a step: lands, keeps facing down
    EXPECT_EQ(ship.GetTransform().Position(), (engine::Vec2{0.01f, -1}));
    EXPECT_EQ(animator->facingIndex, 1);
    s.Frames(1);  // index past the end: the path is dropped without moving
    EXPECT_FALSE(ship.calculatedGridPath);
    EXPECT_EQ(ship.GetTransform().Position(), (engine::Vec2{0.01f, -1}));
}

TEST(MapEntityPath, StalePathIndexAndBrokenWaypointsNeverMoveTheShip) {
    ShipScene s;
    MapEntity& ship = s.Add(ShipScene::Record("1", {2, 2}));
    ship.calculatedGridPath = MapEntity::Path{{{5, 5}}};
    ship.currentPathIndex = 4;
    s.Frames(1);
    EXPECT_FALSE(ship.calculatedGridPath);
    EXPECT_EQ(ship.GetTransform().Position(), (engine::Vec2{2, 2}));

    s.registry->SetPath(ship, {{{NAN, 1}}, {{INFINITY, 0}}});
    s.Frames(3);
    EXPECT_EQ(ship.GetTransform().Position(), (engine::Vec2{2, 2}));
    EXPECT_FALSE(ship.calculatedGridPath);
}

TEST(MapEntityCountdowns, RemainingTimeIsSignedAndClamped) {
    ShipScene s;
    MapEntity& me = s.AddLocal();
    const std::int64_t now = me.NowUnixMs();
    struct Case {
        const char* name;
        std::int64_t last, length;
        bool hasLength;
        std::int32_t remaining;
    } cases[] = {
        {"running", now - 1000, 5000, true, 4000},
        {"over", now - 6000, 5000, true, 0},
        {"never started", 0, 5000, true, 0},
        {"negative start", -5, 5000, true, 0},
        {"no length", now, 0, false, 0},
        {"start in the future", now + 1000, 1000, true, 2000},
        {"huge length does not wrap", now, INT64_MAX, true, INT32_MAX},
        {"hugely negative length", now, INT64_MIN, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapEntity::Dictionary<std::int64_t> lasts{{"cannonGun", c.last}};
        MapEntity::Dictionary<std::int64_t> lengths;
        if (c.hasLength) lengths.Append("cannonGun", c.length);
        me.SetCountdowns(lengths);
        me.SetCountdownLasts(lasts);
        EXPECT_EQ(me.GetCountdownRemainingMs("cannonGun"), c.remaining);
    }
    EXPECT_EQ(me.GetCountdownRemainingMs("unknown"), 0);
}

TEST(MapEntityCountdowns, OneRefresherRunsUntilEveryCountdownIsOver) {
    ShipScene s;
    MapEntity& me = s.AddLocal();
    const std::int64_t now = me.NowUnixMs();
    me.SetCountdowns({{"cannonGun", 300}, {"harpoonGun", 100}});
    me.SetCountdownLasts({{"cannonGun", now}, {"harpoonGun", now}});
    auto first = me.countdownRoutine;
    ASSERT_NE(first, 0u);
    EXPECT_EQ(me.countdownTimers["cannonGun"], 300);
    me.SetCountdownLasts({{"cannonGun", now}, {"harpoonGun", now}});  // restarts: the first one stops
    EXPECT_FALSE(s.scene.routines.IsRunning(first));
    EXPECT_TRUE(s.scene.routines.IsRunning(me.countdownRoutine));
    s.Frames(10, 0.016);  // 160 ms
    EXPECT_EQ(me.countdownTimers["harpoonGun"], 0);
    EXPECT_GT(me.countdownTimers["cannonGun"], 0);
    s.Frames(15, 0.016);  // 400 ms
    EXPECT_EQ(me.countdownTimers["cannonGun"], 0);
    EXPECT_EQ(me.countdownRoutine, 0u);
}

TEST(MapEntityDecks, RowsOfTwoAreCentred) {
    ShipScene s;
    MapEntity& ship = s.Add(ShipScene::Record("1", {}));
    ship.SetDecksCount(7);
    s.Frames(1);
    engine::SceneObject* decks = ship.extendedDecks.Get();
    ASSERT_EQ(decks->ChildCount(), 7u);
    std::vector<engine::Vec2> expected = {{0, 0},     {0, -0.25f},  {0.25f, 0}, {0.25f, -0.25f},
                                          {0.5f, 0}, {0.5f, -0.25f}, {0.75f, 0}};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        auto* d = decks->Child(i);
        EXPECT_NEAR(d->transform.LocalPosition().x, expected[i].x, 1e-6f);
        EXPECT_NEAR(d->transform.LocalPosition().y, expected[i].y, 1e-6f);
        EXPECT_EQ(d->transform.LocalScale(), (engine::Vec2{0.25f, 0.25f}));
        EXPECT_EQ(d->GetComponent<engine::SpriteRenderer>()->sortingOrder, 8);
    }
    // four columns: -(4 * 0.25 * 0.5 - 0.25 * 0.5)
    EXPECT_NEAR(decks->transform.LocalPosition().x, -0.375f, 1e-6f);
    ship.SetDecksCount(0);
    s.Frames(1);
    EXPECT_EQ(decks->ChildCount(), 0u);
    EXPECT_EQ(ship.decksCount, 0u);
}

TEST(MapEntitySorting, OrdersByKind) {
    struct Case {
        const char* type;
        bool isMe;
        float speed;
        int design, bg, fill, ring, label;
    } cases[] = {
        {"player", true, 0, 8, 8, 9, 5, 9},
        {"player", false, 0, 7, 7, 8, 5, 8},
        {"npc", false, 1, 6, 6, 7, -1, 7},
        {"npc", false, 0, -1, -1, -1, -1, -1},  // a non-moving npc keeps its orders
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << c.isMe << c.speed);
        ShipScene s;
        MapEntity& ship = s.Add(ShipScene::Record("1", {}));
        auto* design = ship.designSr.Get();
        auto* ring = ship.targetRing->targetRing.Get();
        for (engine::Renderable* r : {static_cast<engine::Renderable*>(design), static_cast<engine::Renderable*>(ring),
                                      static_cast<engine::Renderable*>(ship.progressBarBg.Get()),
                                      static_cast<engine::Renderable*>(ship.progressBarProgressBg.Get()),
                                      static_cast<engine::Renderable*>(ship.usernameText.Get())})
            r->sortingOrder = -1;
        ship.speed = c.speed;
        ship.ApplySortingOrders(c.type, c.isMe);
        EXPECT_EQ(design->sortingOrder, c.design);
        EXPECT_EQ(ship.progressBarBg->sortingOrder, c.bg);
        EXPECT_EQ(ship.progressBarProgressBg->sortingOrder, c.fill);
        EXPECT_EQ(ring->sortingOrder, c.ring);
        EXPECT_EQ(ship.usernameText->sortingOrder, c.label);
        EXPECT_EQ(ship.boardEffect->GetComponent<engine::SpriteRenderer>()->sortingOrder, c.label + 1);
        EXPECT_EQ(ship.damageEffect->GetComponent<engine::SpriteRenderer>()->sortingOrder, c.design + 1);
    }
}

TEST(MapEntitySpecials, EffectsAreCreatedOnceAndRemovedWithTheirBit) {
    ShipScene s;
    MapEntity& ship = s.Add(ShipScene::Record("1", {}));
    engine::SceneObject* parent = ship.specialEffects.Get();
    ship.SetEnabledSpecials(8);
    ship.SetEnabledSpecials(8);
    s.Frames(1);
    ASSERT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(parent->Child(0)->Name(), "v_boost_speed");
    ship.SetEnabledSpecials(8 | 16 | 32);
    EXPECT_NE(parent->Find("v_healing_splash"), nullptr);
    EXPECT_NE(parent->Find("v_anchor_of_fury"), nullptr);
    ship.SetEnabledSpecials(16);
    ship.SetEnabledSpecials(16 | 8);  // re-set in the same frame: a fresh effect, not the dying one
    s.Frames(1);
    EXPECT_EQ(parent->ChildCount(), 2u);
    EXPECT_NE(parent->Find("v_boost_speed"), nullptr);
    ship.SetEnabledSpecials(0);
    s.Frames(1);
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST(MapEntityLabel, NamesAndTagsCannotRestyleTheLabel) {
    ShipScene s;
    MapEntity& ship = s.Add(ShipScene::Record("1", {}));
    auto* label = ship.usernameText.Get();
    ship.SetGuildTag("");
    ship.SetUsername("Anne");
    EXPECT_EQ(label->Text(), "Anne");

    ship.SetGuildTag("<color=red>GT");
    ship.SetUsername("<b>Bo</noparse></color>");
    EXPECT_EQ(label->PlainText(), "[<color=red>GT] <b>Bo</noparse></color>");
    auto runs = engine::TextMesh::ParseRichText(label->Text(), engine::Color::White());
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "[<color=red>GT]");  // the prefix's own tag still colours it
    EXPECT_EQ(runs[0].color, (engine::Color{1, 0.92f, 0.016f, 1}));
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].color, engine::Color::White());
        EXPECT_FALSE(runs[i].bold);
    }
}

TEST(MapEntityLabel, NonPlayerShipsUseTheirNameColour) {
    ShipScene s;
    MapEntity& npc = s.Add(ShipScene::Record("n1", {}, "npc"));
    EXPECT_EQ(npc.usernameText->color, npc.npcUsernameColor);
}

TEST(MapEntityBoarding, EffectPlaysWithinTwoSecondsEitherWay) {
    struct Case {
        std::int64_t offset;
        bool plays;
    } cases[] = {{0, true}, {-1500, true}, {2000, true}, {-2000, true}, {-2001, false}, {2001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        ShipScene s;
        MapEntity& ship = s.Add(ShipScene::Record("1", {}));
        auto* player = ship.boardEffect->GetComponent<scene::ParticleSheetPlayer>();
        player->Stop();
        ship.SetLastAssaultedAt(static_cast<std::uint64_t>(ship.NowUnixMs() + c.offset));
        EXPECT_EQ(player->playing, c.plays);
    }
    EXPECT_EQ(MapEntity::AbsoluteDifference(1000, 3000), 2000u);
    EXPECT_EQ(MapEntity::AbsoluteDifference(0, 1'700'000'000'000LL), 1'700'000'000'000ULL);
    EXPECT_EQ(MapEntity::AbsoluteDifference(UINT64_MAX, 0), UINT64_MAX);
}

TEST(MapEntityInvisibility, OthersDisappearWhileTheLocalShipSeesItsOverlay) {
    ShipScene s;
    MapEntity& me = s.AddLocal({0, 0});
    MapEntity& other = s.Add(ShipScene::Record("2", {3, 0}));
    auto tortuga = [](MapEntity& m) {
        return m.designSr->Object().ChildrenWithTag("TortugaEffect").front()->GetComponent<engine::SpriteRenderer>();
    };
    me.SetEnabledSpecials(4);
    other.SetEnabledSpecials(4);
    EXPECT_TRUE(tortuga(me)->Enabled());
    EXPECT_TRUE(me.designSr->Enabled());
    EXPECT_FALSE(tortuga(other)->Enabled());
    EXPECT_FALSE(other.designSr->Enabled());
    EXPECT_FALSE(other.usernameText->Object().ActiveSelf());
    other.SetEnabledSpecials(0);
    EXPECT_TRUE(other.designSr->Enabled());
    EXPECT_TRUE(other.usernameText->Object().ActiveSelf());
}

TEST(MapEntityLocalOnly, RemoteShipsIgnoreLocalSetters) {
    ShipScene s;
    MapEntity& other = s.Add(ShipScene::Record("2", {}));
    other.SetItems({{"cannonball_iron", 5}});
    other.SetQuests({{"q1", "1/3"}});
    other.SetNotifications({{"n", {std::string("hi")}}});
    other.SetCountdowns({{"cannonGun", 1000}});
    other.SetCountdownLasts({{"cannonGun", other.NowUnixMs()}});
    other.SetSelectedCannonballItem("cannonball_fire");
    other.SetSelectedHarpoonItem("harpoon_x");
    other.SetXp(5, 10, 4);
    EXPECT_TRUE(other.items.empty());
    EXPECT_TRUE(other.quests.empty());
    EXPECT_TRUE(other.notifications.empty());
    EXPECT_TRUE(other.countdowns.empty());
    EXPECT_TRUE(other.countdownLasts.empty());
    EXPECT_EQ(other.countdownRoutine, 0u);
    EXPECT_EQ(other.selectedCannonballItem, "");
    EXPECT_EQ(other.selectedHarpoonItem, "");
    EXPECT_EQ(other.level, 4);
    EXPECT_EQ(other.maxXp, 0u);
}

TEST(MapEntityRepair, BarFillSwapsMaterialAndColour) {
    ShipScene s;
    MapEntity& ship = s.Add(ShipScene::Record("1", {}));
    auto original = ship.progressBarProgressBg->material;
    ship.SetRepairing(true);
    EXPECT_EQ(ship.progressBarProgressBg->material, ship.repairingEffectMaterial);
    EXPECT_EQ(ship.progressBarProgressBg->color, ship.repairingColor);
    ship.SetRepairing(false);
    EXPECT_EQ(ship.progressBarProgressBg->material, original);
    EXPECT_EQ(ship.progressBarProgressBg->color, ship.repairingOriginalColor);
}

}  // namespace
