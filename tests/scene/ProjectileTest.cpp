#include <gtest/gtest.h>

#include "MapTestScene.h"
#include "support/LogCapture.h"
#include "engine/AudioMixer.h"
#include "world/ProjectilesNetwork.h"
#include "scene/MapDamageText.h"
#include "scene/MapEntityTargetRing.h"
#include "scene/MapProjectile.h"

namespace {

using scene::MapProjectile;

TEST(ProjectileArc, HeightGrowsWithDistanceUpToItsMaximum) {
    struct Case {
        float distance, height;
    };
    const Case cases[] = {{0, 0.05f}, {3, 1.025f}, {6, 2}, {12, 2}, {1.5f, 0.5375f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(MapProjectile::ArcHeightFor(c.distance), c.height, 1e-5);
    }
}

TEST(ProjectileArc, FlightTimeIsAtLeastOneStepAndStandingShotsCrawl) {
    struct Case {
        float distance, speed, time;
    };
    const Case cases[] = {{4, 2, 2}, {0, 5, 0.016f}, {0.01f, 100, 0.016f}, {3, 0, 300}, {3, -1, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.speed);
        EXPECT_NEAR(MapProjectile::FlightTimeFor(c.distance, c.speed, 0.016f), c.time, 1e-3);
    }
}

struct ProjectileFixture : ::testing::Test {
    maptest::MapTestScene world;
    engine::AudioMixer mixer;  // null backend: counts what would play
    world::PlayersNetwork* players = nullptr;
    world::ProjectilesNetwork* registry = nullptr;
    scene::MapEntity* me = nullptr;
    scene::MapEntity* enemy = nullptr;

    void SetUp() override {
        engine::AudioMixer::SetActive(&mixer);
        auto& net = world.scene.CreateObject("network");
        players = &net.AddComponent<world::PlayersNetwork>();
        registry = &net.AddComponent<world::ProjectilesNetwork>();
        me = &world.Ship("1", {0, 0});
        enemy = &world.Ship("2", {5, 0});
        players->myLocalMapEntity = me;
        auto& ring = world.scene.CreateObject("ring", &enemy->Object());
        ring.AddComponent<engine::SpriteRenderer>();
        auto& r = ring.AddComponent<scene::MapEntityTargetRing>();
        r.targetRing = ring.GetComponent<engine::SpriteRenderer>();
        enemy->targetRing = &r;
        world.Frames(1);
    }
    void TearDown() override { engine::AudioMixer::SetActive(nullptr); }

    network::ProjectileSchema Shot(const char* id, const char* owner, const char* target) {
        network::ProjectileSchema s;
        s.id = id;
        s.ownerId = owner;
        s.targetId = target;
        s.skinName = "cannonball";
        s.soundName = "cannon_shot";
        s.speed = 5;
        s.damage = 40;
        return s;
    }
    MapProjectile* Get(const char* id) { return registry->list.count(id) ? registry->list[id].Get() : nullptr; }
    // Objects of that name anywhere in the scene.
    int CountNamed(const std::string& name) {
        int n = 0;
        auto visit = [&](auto& self, const engine::SceneObject& o) -> void {
            if (o.Name() == name) ++n;
            for (auto& child : o.Children()) self(self, *child);
        };
        for (auto& root : world.scene.Roots()) visit(visit, *root);
        return n;
    }
};

TEST_F(ProjectileFixture, FastStraightShotLandsOnTheTargetInsteadOfSwinging) {
    auto rec = Shot("p1", "1", "2");
    rec.speed = 1000;  // 16 units per step, the target 5 away
    registry->AddProjectile("p1", rec);
    MapProjectile* p = Get("p1");
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isFlying);
    EXPECT_TRUE(p->isLocal);
    EXPECT_FALSE(p->targetIsMe);
    world.Frames(3);
    EXPECT_FALSE(p->isFlying);
    EXPECT_NEAR(p->GetTransform().Position().x, 5, 1e-4);
    EXPECT_NEAR(p->GetTransform().Position().y, 0, 1e-4);
}

TEST_F(ProjectileFixture, LobbedShotPeaksAtItsArcHeightHalfway) {
    auto rec = Shot("p1", "1", "2");
    rec.damageBoost = MapProjectile::PARABOLIC_FLAG;
    rec.speed = 5 / (0.016f * 10);  // ten steps over the 5 units
    registry->AddProjectile("p1", rec);
    MapProjectile* p = Get("p1");
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->arcHeight, MapProjectile::ArcHeightFor(5), 1e-5);
    ASSERT_TRUE(p->flareObject);
    // five fixed steps: t = 0.5
    for (int i = 0; i < 5; ++i) p->FixedUpdate();
    EXPECT_NEAR(p->GetTransform().Position().x, 2.5f, 1e-3);
    EXPECT_NEAR(p->GetTransform().Position().y, p->arcHeight, 1e-3);
    for (int i = 0; i < 5; ++i) p->FixedUpdate();
    EXPECT_FALSE(p->isFlying);
    EXPECT_NEAR(p->GetTransform().Position().y, 0, 1e-4);
    // the flare goes 0.2 s after landing
    world.Frames(14);
    EXPECT_FALSE(p->flareObject->ActiveSelf());
}

TEST_F(ProjectileFixture, MissingShipDestroysTheShotWithoutASound) {
    long long plays = mixer.PlayCount();
    registry->AddProjectile("p1", Shot("p1", "1", "404"));
    world.Frames(1);
    EXPECT_FALSE(Get("p1"));
    EXPECT_EQ(registry->list.count("p1"), 1u);  // stays listed until its removal
    EXPECT_EQ(mixer.PlayCount(), plays);
    EXPECT_EQ(CountNamed("MapSfx"), 0);
    // a patch for it is skipped
    EXPECT_FALSE(registry->BeginPatch("p1"));
    registry->RemoveProjectile("p1", network::ProjectileSchema{});
    EXPECT_EQ(registry->list.count("p1"), 0u);
}

TEST_F(ProjectileFixture, SoundObjectOnlyForAClipThatExistsAndItGoesAfterTheClip) {
    auto quiet = Shot("p1", "1", "2");
    quiet.soundName = "no_such_sound";
    registry->AddProjectile("p1", quiet);
    EXPECT_FALSE(Get("p1")->soundObject);
    EXPECT_EQ(registry->Object().ChildCount(), 1u);  // the projectile alone

    registry->AddProjectile("p2", Shot("p2", "1", "2"));
    engine::SceneObject* sound = Get("p2")->soundObject.Get();
    ASSERT_TRUE(sound);
    EXPECT_EQ(mixer.PlayCount(), 1);
    // cannon_shot is 0.14 s long: gone 1.14 s later
    world.Frames(65);
    EXPECT_TRUE(Get("p2")->soundObject);
    world.Frames(10);
    EXPECT_FALSE(Get("p2")->soundObject);
}

TEST_F(ProjectileFixture, RemovalRecordDecidesTheHitDisplay) {
    struct Case {
        const char* name;
        bool finished;
        const char* owner;
        const char* target;
        bool hitShown;
        bool ringEnemy;
    };
    const Case cases[] = {
        {"finished hit on enemy", true, "1", "2", true, false},
        {"not finished", false, "1", "2", false, false},
        {"foreign shot at me", false, "2", "1", false, true},
        {"foreign finished shot at me", true, "2", "1", true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enemy->targetRing->Hide();
        std::string id = "p" + std::to_string(++n);
        registry->AddProjectile(id, Shot(id.c_str(), c.owner, c.target));
        world.Frames(1);
        int textsBefore = CountNamed("MapDamageText"), splashesBefore = CountNamed("ProjectileWaterHit");
        auto removal = Shot(id.c_str(), c.owner, c.target);
        removal.isFinished = c.finished;
        removal.damage = -25;
        MapProjectile* p = Get(id.c_str());
        ASSERT_TRUE(p);
        registry->RemoveProjectile(id, removal);
        EXPECT_EQ(registry->list.count(id), 0u);
        EXPECT_EQ(CountNamed("MapDamageText") - textsBefore, c.hitShown ? 1 : 0);
        EXPECT_EQ(CountNamed("ProjectileWaterHit") - splashesBefore, c.hitShown ? 1 : 0);
        EXPECT_EQ(enemy->targetRing->Object().ActiveSelf(), c.ringEnemy);
        world.Frames(70);  // destroyed 1 s after finishing
        EXPECT_FALSE(Get(id.c_str()));
    }
}

TEST_F(ProjectileFixture, RemovalWithoutFieldsShowsNoHitAndClearsCopiedFields) {
    registry->AddProjectile("p1", Shot("p1", "1", "2"));
    MapProjectile* p = Get("p1");
    int before = CountNamed("MapDamageText");
    registry->RemoveProjectile("p1", network::ProjectileSchema{});
    EXPECT_EQ(CountNamed("MapDamageText"), before);
    EXPECT_EQ(p->damage, 0);
    EXPECT_TRUE(p->ownerId.empty());
}

TEST_F(ProjectileFixture, PatchesRunTheirFieldsAndRepeatedAddsAreSkipped) {
    registry->AddProjectile("p1", Shot("p1", "1", "2"));
    registry->AddProjectile("p1", Shot("p1", "2", "1"));
    world.Frames(1);
    EXPECT_EQ(registry->Object().ChildCount(), 2u);  // one projectile and its sound
    ASSERT_TRUE(registry->BeginPatch("p1"));
    const auto& schema = network::ProjectileSchema::Schema();
    network::ProjectileSchema patch;
    patch.damage = 77;
    registry->ApplyPatch(*schema.Find(10), patch);
    network::ProjectileSchema idPatch;
    idPatch.id = "zz";
    registry->ApplyPatch(*schema.Find(1), idPatch);  // "id" has no handler
    EXPECT_EQ(Get("p1")->damage, 77);
    EXPECT_EQ(Get("p1")->ownerId, "1");
    EXPECT_EQ(registry->patchesActions.size(), 11u);
    EXPECT_FALSE(registry->BeginPatch("nope"));
}

TEST_F(ProjectileFixture, AddsBeyondTheBoundAreDroppedButEndedShotsFreeTheirPlace) {
    testsupport::LogCapture log;
    const std::size_t max = world::ProjectilesNetwork::kMaxProjectiles;
    for (std::size_t i = 0; i < max + 10; ++i) {
        const std::string id = "p" + std::to_string(i);
        registry->AddProjectile(id, Shot(id.c_str(), "1", "2"));
    }
    EXPECT_EQ(registry->list.size(), max);
    EXPECT_EQ(registry->limit.Dropped(), 10u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << testing::PrintToString(log.Texts());
    // a shot that destroyed itself leaves its id behind; the next add past the bound clears such ids first
    world.scene.Destroy(&registry->list["p0"]->Object());
    world.Frames(1);
    registry->AddProjectile("late", Shot("late", "1", "2"));
    EXPECT_TRUE(Get("late"));
    EXPECT_EQ(registry->list.size(), max);
}

TEST_F(ProjectileFixture, ResetDestroysEveryProjectile) {
    registry->AddProjectile("p1", Shot("p1", "1", "2"));
    registry->AddProjectile("p2", Shot("p2", "2", "1"));
    registry->Reset();
    world.Frames(1);
    EXPECT_TRUE(registry->list.empty());
    EXPECT_EQ(CountNamed("p1") + CountNamed("p2"), 0);
    for (auto& child : registry->Object().Children()) EXPECT_NE(child->Name(), "p1");
}

TEST_F(ProjectileFixture, DamageTextColoursSizeAndRise) {
    struct Case {
        float damage;
        int flags;
        const char* text;
        engine::Color top;
        float sizeScale;
    };
    scene::MapDamageText tmpl;  // the template's colour pairs
    const Case cases[] = {
        {-25, 0, "+25", tmpl.healingColor1, 1},
        {-25, 6, "+25", tmpl.healingColor1, 1},
        {40, 6, "40", tmpl.barrelAndShieldColor1, 1},
        {40, 2, "40", tmpl.barrelColor1, 1},
        {40, 4, "40", tmpl.shieldColor1, 1},
        {40, 1, "40", {1, 1, 0.6f, 1}, 1.18f},
        {1234567, 0, "1234567", {1, 1, 0.6f, 1}, 1},
        {0, 0, "0", {1, 1, 0.6f, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::SceneObject* o = world.scene.templates.Instantiate(world.scene, "Prelabs/MapDamageText", {2, -1}, 0);
        auto* dt = o->GetComponent<scene::MapDamageText>();
        float size = dt->damageText->fontSize;
        dt->Setup(c.damage, c.flags);
        EXPECT_EQ(dt->damageText->Text(), c.text);
        EXPECT_EQ(dt->damageText->colorGradient.topLeft, c.top);
        EXPECT_FLOAT_EQ(dt->damageText->fontSize, size * c.sizeScale);
    }
    engine::SceneObject* o = world.scene.templates.Instantiate(world.scene, "Prelabs/MapDamageText", {0, -1}, 0);
    o->GetComponent<scene::MapDamageText>()->Setup(10, 0);
    world.Frames(1);  // start
    world.Frames(78);  // 1.25 s: half its life
    EXPECT_NEAR(o->transform.Position().y, -0.5f, 0.02f);
}

}  // namespace
