#include <gtest/gtest.h>

#include "MapTestScene.h"
#include "engine/Physics2D.h"
#include "scene/ParticleSheetPlayer.h"
#include "scene/SpriteRendererFade.h"
#include "support/LogCapture.h"

namespace {

using world::TreasuresNetwork;

struct TreasureFixture : ::testing::Test {
    maptest::MapTestScene world;
    TreasuresNetwork* registry = nullptr;

    void SetUp() override {
        registry = &world.scene.CreateObject("network").AddComponent<TreasuresNetwork>();
        world.Frames(1);
    }
    static network::TreasureSchema Chest(const char* id, float x, float y) {
        network::TreasureSchema t;
        t.id = id;
        t.position = {x, y};
        t.skinName = "treasure_chest";
        return t;
    }
    engine::SceneObject* Get(const char* id) {
        auto it = TreasuresNetwork::treasures.find(id);
        return it == TreasuresNetwork::treasures.end() ? nullptr : it->second.Get();
    }
    static float Alpha(engine::SceneObject* o) { return o->GetComponent<engine::SpriteRenderer>()->color.a; }
    static int Fades(engine::SceneObject* o) {
        return static_cast<int>(o->GetComponentsInChildren<scene::SpriteRendererFade>(true).size());
    }
};

TEST_F(TreasureFixture, AddPlacesAnAnimatedTreasureThatFadesIn) {
    registry->AddTreasure("t1", Chest("t1", 3, -2));
    engine::SceneObject* t = Get("t1");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Name(), "t1");
    EXPECT_EQ(t->Tag(), "Treasure");
    EXPECT_EQ(t->transform.LocalPosition(), engine::Vec2(3, -2));
    EXPECT_EQ(t->transform.LocalScale(), engine::Vec2(0.25f, 0.25f));
    auto* sheet = t->GetComponent<scene::ParticleSheetPlayer>();
    EXPECT_TRUE(sheet->playing);
    EXPECT_EQ(sheet->frames.size(), 4u);
    world.Frames(1, 0.25);
    EXPECT_NEAR(Alpha(t), 0.25f, 1e-4);
    world.Frames(3, 0.25);
    EXPECT_FLOAT_EQ(Alpha(t), 1);
    EXPECT_EQ(Fades(t), 1);
    world.Frames(1);  // the callback removes the fade
    EXPECT_EQ(Fades(t), 0);
}

TEST_F(TreasureFixture, RemovalDuringFadeInHandsOverToTheFadeOut) {
    registry->AddTreasure("t1", Chest("t1", 0, 0));
    world.Frames(1, 0.25);  // a quarter faded in
    engine::Handle<engine::SceneObject> t = Get("t1");
    registry->RemoveTreasure("t1");
    EXPECT_FALSE(Get("t1"));
    EXPECT_TRUE(TreasuresNetwork::treasures.empty());
    world.Frames(1, 0.01);  // the fade-out starts at full alpha
    ASSERT_TRUE(t);
    EXPECT_NEAR(Alpha(t.Get()), 0.99f, 1e-3);
    EXPECT_EQ(Fades(t.Get()), 1);
    world.Frames(2, 0.25);
    EXPECT_NEAR(Alpha(t.Get()), 0.49f, 1e-3);  // falling, never raised by the fade-in
    world.Frames(1, 0.25);
    world.Frames(1, 0.24);  // 1 s since the removal
    ASSERT_TRUE(t);
    EXPECT_NEAR(Alpha(t.Get()), 0, 1e-3);
    world.Frames(1, 0.01);
    EXPECT_FALSE(t);
}

TEST_F(TreasureFixture, RepeatedAddMakesNoSecondObjectAndResetClearsAll) {
    testsupport::LogCapture log;
    registry->AddTreasure("t1", Chest("t1", 0, 0));
    registry->AddTreasure("t1", Chest("t1", 5, 5));
    registry->AddTreasure("t2", Chest("t2", 1, 1));
    world.Frames(1);
    EXPECT_EQ(registry->Object().ChildCount(), 2u);
    EXPECT_EQ(Get("t1")->transform.LocalPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(log.Contains("Treasure repeated, skipped: t1"));
    registry->RemoveTreasure("unknown");  // only the icon goes
    registry->Reset();
    world.Frames(1);
    EXPECT_TRUE(TreasuresNetwork::treasures.empty());
    EXPECT_EQ(registry->Object().ChildCount(), 0u);
}


// A server that adds without end fills the table up to its bound; the rest is dropped with one line, and a
// reset (the next connection) starts counting again.
TEST_F(TreasureFixture, AddsBeyondTheBoundAreDroppedWithOneWarning) {
    world.scene.CreateObject("Physics").AddComponent<engine::Physics2D>();
    testsupport::LogCapture log;
    const std::size_t extra = 50;
    for (std::size_t i = 0; i < TreasuresNetwork::kMaxTreasures + extra; ++i) {
        const std::string id = "t" + std::to_string(i);
        registry->AddTreasure(id, Chest(id.c_str(), 0, 0));  // all in one place: every pair touches
    }
    world.Frames(1);
    EXPECT_EQ(TreasuresNetwork::treasures.size(), TreasuresNetwork::kMaxTreasures);
    EXPECT_EQ(registry->Object().ChildCount(), TreasuresNetwork::kMaxTreasures);
    EXPECT_EQ(registry->limit.Dropped(), extra);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("More than 250 treasures on the map: t250"));

    registry->Reset();
    world.Frames(1);
    registry->AddTreasure("again", Chest("again", 1, 1));
    EXPECT_EQ(TreasuresNetwork::treasures.size(), 1u);
}

}  // namespace
