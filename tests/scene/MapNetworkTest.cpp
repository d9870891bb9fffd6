#include <gtest/gtest.h>

#include "MapTestScene.h"
#include "engine/BoxCollider2D.h"
#include "engine/ParticleSystem.h"
#include "engine/TiledSpriteRenderer.h"
#include "network/records/DataMapsObjects.h"
#include "world/MapSceneBuilder.h"
#include "support/LogCapture.h"

namespace {

using world::MapNetwork;

TEST(MapColour, ParsesHtmlColoursAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool ok;
        engine::Color expected;
    };
    const Case cases[] = {
        {"#ff0000", true, {1, 0, 0, 1}},
        {"#1E5A8C", true, {0x1e / 255.0f, 0x5a / 255.0f, 0x8c / 255.0f, 1}},
        {"#00ff0080", true, {0, 1, 0, 0x80 / 255.0f}},
        {"#fff", true, {1, 1, 1, 1}},
        {"#0f08", true, {0, 1, 0, 0x88 / 255.0f}},
        {"ff0000", false, {}},
        {"#", false, {}},
        {"#12345", false, {}},
        {"#gg0000", false, {}},
        {"#ff0000 ", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Color out{0.5f, 0.5f, 0.5f, 0.5f};
        EXPECT_EQ(MapNetwork::ParseHtmlColor(c.text, out), c.ok);
        if (!c.ok) continue;
        EXPECT_NEAR(out.r, c.expected.r, 1e-6);
        EXPECT_NEAR(out.g, c.expected.g, 1e-6);
        EXPECT_NEAR(out.b, c.expected.b, 1e-6);
        EXPECT_NEAR(out.a, c.expected.a, 1e-6);
    }
}

struct MapFixture : ::testing::Test {
    maptest::MapTestScene world;
    MapNetwork* map = nullptr;

    void SetUp() override {
        map = &world::MapSceneBuilder::Build(world.scene, {});
        world.Frames(1);
    }
    static engine::Vec2 SpriteSize(engine::SceneObject* o) { return o->GetComponent<engine::TiledSpriteRenderer>()->Size(); }
    static engine::Vec2 BoxSize(engine::SceneObject* o) { return o->GetComponent<engine::BoxCollider2D>()->Size(); }
    network::DataMapsObjects Island(int id, const char* name, float x, float y, float size) {
        network::DataMapsObjects o;
        o.id = id;
        o.name = name;
        o.x = x;
        o.y = y;
        o.size = size;
        return o;
    }
};

TEST_F(MapFixture, GridTextAndSizePlaceSeaFogAndEdges) {
    struct Case {
        int size;
    };
    for (int g : {50, 100, 7}) {
        SCOPED_TRACE(g);
        map->LoadGrid("000,010", g);
        float h = g / 2.0f;
        EXPECT_FLOAT_EQ(MapNetwork::gridSize, static_cast<float>(g));
        ASSERT_EQ(map->mapGrid->gridData.size(), 2u);
        EXPECT_EQ(map->mapGrid->CellAt(1, 1), 1);  // the second text row is the upper row
        EXPECT_EQ(SpriteSize(map->sea.Get()), engine::Vec2(g, g));
        EXPECT_EQ(SpriteSize(map->fog.Get()), engine::Vec2(g, g));
        EXPECT_EQ(map->topEdge->transform.LocalPosition(), engine::Vec2(0, h));
        EXPECT_EQ(map->rightEdge->transform.LocalPosition(), engine::Vec2(h, 0));
        EXPECT_EQ(map->bottomEdge->transform.LocalPosition(), engine::Vec2(0, -h));
        EXPECT_EQ(map->leftEdge->transform.LocalPosition(), engine::Vec2(-h, 0));
        EXPECT_EQ(SpriteSize(map->topEdge.Get()), engine::Vec2(g, 1));
        EXPECT_EQ(SpriteSize(map->leftEdge.Get()), engine::Vec2(1, g));
        EXPECT_EQ(BoxSize(map->bottomEdge.Get()), engine::Vec2(g, 1));
        EXPECT_EQ(BoxSize(map->rightEdge.Get()), engine::Vec2(1, g));
        EXPECT_EQ(map->topEdge->Tag(), "MapEdge");
    }
}

TEST_F(MapFixture, EnvironmentMaskShowsFogAndRainAndTheRainCrossesTheMap) {
    struct Case {
        int mask;
        bool fog, rain;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {4, false, false}};
    map->LoadGrid("0", 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        network::DataMaps data;
        data.environmentMask = c.mask;
        data.waterHexColor = "#336699";
        map->SetMapData(data);
        map->ApplyEnvironment();
        EXPECT_EQ(map->fog->ActiveSelf(), c.fog);
        EXPECT_EQ(map->rain->ActiveSelf(), c.rain);
        auto* rain = map->rain->GetComponent<engine::ParticleSystem>();
        EXPECT_FLOAT_EQ(rain->startSpeed, 40 / rain->Duration());
    }
    EXPECT_NEAR(map->waterColor.b, 0x99 / 255.0f, 1e-6);
    auto* seaSr = map->sea->GetComponent<engine::TiledSpriteRenderer>();
    EXPECT_EQ(seaSr->material->GetColor("_Color"), map->waterColor);
}

TEST_F(MapFixture, BadWaterColourIsClearAndZeroDurationRainStaysFinite) {
    network::DataMaps data;
    data.waterHexColor = "blue";
    data.environmentMask = 2;
    map->SetMapData(data);
    auto* rain = map->rain->GetComponent<engine::ParticleSystem>();
    rain->SetDuration(0);
    map->ApplyEnvironment();
    EXPECT_EQ(map->waterColor, engine::Color::Clear());
    EXPECT_TRUE(std::isfinite(rain->startSpeed));
    EXPECT_GT(rain->Duration(), 0);
}

TEST_F(MapFixture, IslandsUseTheirSpriteOrTheFallbackAndRepeatsAreSkipped) {
    testsupport::LogCapture log;
    map->SpawnMapObject(Island(1, "rock", 4, -3, 2));
    map->SpawnMapObject(Island(2, "no-such-island", -5, 5, 1.5f));
    map->SpawnMapObject(Island(1, "rock", 9, 9, 9));
    map->SpawnMapObject(Island(3, "../../etc/passwd", 0, 0, 1));
    world.Frames(1);
    ASSERT_EQ(map->objects.size(), 3u);
    EXPECT_EQ(map->Object().ChildCount(), 3u);  // no orphan from the repeated id
    EXPECT_TRUE(log.Contains("Map object repeated, skipped: 1"));
    engine::SceneObject* rock = map->objects["1"].Get();
    ASSERT_TRUE(rock);
    EXPECT_EQ(rock->Name(), "1");
    EXPECT_EQ(rock->transform.LocalPosition(), engine::Vec2(4, -3));
    EXPECT_EQ(rock->transform.LocalScale(), engine::Vec2(2, 2));
    auto spriteName = [&](const char* id) { return map->objects[id]->GetComponent<engine::SpriteRenderer>()->GetSprite()->name; };
    EXPECT_EQ(spriteName("1"), "rock");
    EXPECT_EQ(spriteName("2"), "o1");
    EXPECT_EQ(spriteName("3"), "o1");

    map->Reset();
    world.Frames(1);
    EXPECT_TRUE(map->objects.empty());
    EXPECT_EQ(map->Object().ChildCount(), 0u);
}

}  // namespace
