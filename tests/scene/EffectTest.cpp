#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MapTestScene.h"
#include "engine/FogRenderer.h"
#include "scene/MapProjectile.h"
#include "scene/ParticleSheetPlayer.h"
#include "scene/ShipFieryExplosion.h"
#include "scene/SpriteAnimation.h"
#include "scene/SpriteRendererFade.h"
#include "support/LogCapture.h"

namespace {

using scene::ParticleSheetPlayer;

TEST(EffectFrameNames, NumberedNamesSortByNumberThenName) {
    std::vector<std::string> names = {"f10", "F2", "f2", "zeta", "f1", "Alpha", "b2", "x99999999999", "a10", "f"};
    std::sort(names.begin(), names.end(), ParticleSheetPlayer::CompareFrameNames);
    const std::vector<std::string> expected = {"f1", "b2", "F2", "f2", "a10", "f10",
                                               "Alpha", "f", "x99999999999", "zeta"};
    EXPECT_EQ(names, expected);
}

TEST(EffectFrameNames, OrderIsAStrictWeakOrder) {
    // names that broke transitivity when unnumbered names were compared with numbered ones by text
    const std::vector<std::string> names = {"a9", "a10", "a5b", "x2", "x10", "x1a", "", "7", "A7", "a7", "b", "B"};
    auto less = ParticleSheetPlayer::CompareFrameNames;
    for (auto& a : names) {
        EXPECT_FALSE(less(a, a)) << a;
        for (auto& b : names) {
            if (less(a, b)) {
                EXPECT_FALSE(less(b, a)) << a << " " << b;
            }
            for (auto& c : names) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c)) << a << " " << b << " " << c;
                }
            }
        }
    }
}

TEST(EffectFrameNames, TrailingNumbers) {
    struct Case {
        const char* name;
        long long number;
    };
    const Case cases[] = {{"frame_12", 12}, {"frame", -1}, {"", -1}, {"007", 7}, {"a2147483647", 2147483647},
                          {"a2147483648", -1}, {"1a", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParticleSheetPlayer::GetTrailingNumber(c.name), c.number);
    }
}

TEST(EffectFrameSlots, LoopsBouncesAndStops) {
    struct Case {
        int n;
        bool loop, bounce;
        std::vector<int> frames;  // slots 0, 1, 2, ...; -1 stopped
    };
    const Case cases[] = {
        {4, true, true, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}},
        {4, false, true, {0, 1, 2, 3, 2, 1, -1, -1}},
        {3, false, false, {0, 1, 2, -1}},
        {3, true, false, {0, 1, 2, 0, 1}},
        {1, true, true, {0, 0, 0}},
        {1, false, true, {0, -1}},
        {0, true, false, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " loop " << c.loop << " bounce " << c.bounce);
        for (std::size_t f = 0; f < c.frames.size(); ++f)
            EXPECT_EQ(ParticleSheetPlayer::FrameForSlot(static_cast<long long>(f), c.n, c.loop, c.bounce), c.frames[f]) << f;
    }
}

struct EffectFixture : ::testing::Test {
    maptest::MapTestScene world;
};

TEST_F(EffectFixture, SheetPlayerShowsFramesInNumberOrderAndStopsWithoutLoop) {
    auto& o = world.scene.CreateObject("fx");
    auto& sr = o.AddComponent<engine::SpriteRenderer>();
    auto& player = o.AddComponent<ParticleSheetPlayer>();
    player.playOnEnable = false;
    player.Configure(&sr, scene::MapProjectile::FLARE_SHEET_PATH, 10, false, false);
    EXPECT_FALSE(player.playing);
    player.Play();
    ASSERT_EQ(player.frames.size(), 12u);
    for (std::size_t i = 0; i < player.frames.size(); ++i)
        EXPECT_EQ(player.frames[i]->name, "ProjectileFlare_" + std::to_string(i));
    EXPECT_EQ(sr.GetSprite(), player.frames[0]);
    world.Frames(1, 0.25);  // slot 2
    EXPECT_EQ(sr.GetSprite(), player.frames[2]);
    world.Frames(4, 0.25);  // slot 12: past the end
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(sr.GetSprite());
}

TEST_F(EffectFixture, SheetPlayerWithoutFramesWarnsAndClears) {
    testsupport::LogCapture log;
    auto& o = world.scene.CreateObject("fx");
    auto& sr = o.AddComponent<engine::SpriteRenderer>();
    auto& player = o.AddComponent<ParticleSheetPlayer>();
    player.Configure(&sr, "Textures/none_here", 0, true, false);
    EXPECT_EQ(player.framesPerSecond, 1);
    EXPECT_FALSE(player.playing);
    EXPECT_TRUE(log.Contains("ParticleSheetPlayer: No sprites found at Resources/Textures/none_here"));
}

TEST_F(EffectFixture, SpriteAnimationLoopsOrBouncesOncePerFixedStep) {
    struct Case {
        bool bouncing;
        std::vector<int> shown;
    };
    const Case cases[] = {{false, {0, 1, 2, 3, 0, 1}}, {true, {0, 1, 2, 3, 2, 1, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bouncing);
        auto& o = world.scene.CreateObject("anim");
        auto& sr = o.AddComponent<engine::SpriteRenderer>();
        auto& anim = o.AddComponent<scene::SpriteAnimation>();
        anim.bouncing = c.bouncing;
        anim.spritesheetPath = "Textures/treasure_barrel";
        anim.Start();
        ASSERT_EQ(anim.frames.size(), 4u);
        for (int expected : c.shown) {
            anim.Step();
            EXPECT_EQ(sr.GetSprite(), anim.frames[static_cast<std::size_t>(expected)]);
        }
    }
}

TEST_F(EffectFixture, FadeReachesItsEndThenCallsBackEveryFrame) {
    struct Case {
        int type;
        float at025, at1;
    };
    const Case cases[] = {{scene::SpriteRendererFade::kFadeIn, 0.25f, 1}, {scene::SpriteRendererFade::kFadeOut, 0.75f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto& o = world.scene.CreateObject("faded");
        auto& sr = o.AddComponent<engine::SpriteRenderer>();
        sr.color.a = 0.6f;
        auto& fade = o.AddComponent<scene::SpriteRendererFade>();
        int calls = 0;
        ASSERT_TRUE(fade.Begin(c.type, &sr, 1, [&] { ++calls; }));
        fade.Tick(0.25f);
        EXPECT_NEAR(sr.color.a, c.at025, 1e-5);
        fade.Tick(0.75f);
        EXPECT_NEAR(sr.color.a, c.at1, 1e-5);
        EXPECT_EQ(calls, 0);
        fade.Tick(0.016f);
        fade.Tick(0.016f);
        EXPECT_EQ(calls, 2);
    }
    testsupport::LogCapture log;
    auto& o = world.scene.CreateObject("bad");
    auto& fade = o.AddComponent<scene::SpriteRendererFade>();
    EXPECT_FALSE(fade.Begin(2, nullptr, 1, nullptr));
    EXPECT_TRUE(log.Contains("fadeType must be 0 (fade-out) or 1 (fade-in)."));
}

TEST_F(EffectFixture, WreckFadesOverSixSecondsThenGoes) {
    engine::Handle<engine::SceneObject> wreck = world.scene.templates.Instantiate(world.scene, "Prelabs/ShipFieryExplosion");
    ASSERT_TRUE(wreck);
    auto* fx = wreck->GetComponent<scene::ShipFieryExplosion>();
    fx->planksSr->color = {0.5f, 0.4f, 0.3f, 1};
    world.Frames(12, 0.25);  // 3 s
    EXPECT_NEAR(fx->planksSr->color.a, 0.5f, 1e-4);
    EXPECT_EQ(fx->explosionSr->color, fx->planksSr->color);
    world.Frames(12, 0.25);
    EXPECT_FALSE(wreck);
}

TEST_F(EffectFixture, CoordinatesMarkerIsAlwaysOne) {
    scene::CordsTarget::Show(world.scene, 1, 2);
    scene::CordsTarget::Show(world.scene, 3, 4);
    world.Frames(1);
    int markers = 0;
    for (auto& root : world.scene.Roots()) markers += root->Name() == "CordsTarget";
    EXPECT_EQ(markers, 1);
    EXPECT_EQ(scene::CordsTarget::instance->transform.Position(), engine::Vec2(3, 4));
    scene::CordsTarget::Hide(world.scene);
    world.Frames(1);
    EXPECT_FALSE(scene::CordsTarget::instance);
}

TEST(FogCover, ClearAroundTheShipAndFullFarAway) {
    engine::Scene s;
    auto& o = s.CreateObject("fog");
    auto& fog = o.AddComponent<engine::FogRenderer>();
    fog.material = std::make_shared<engine::Material>();
    fog.material->SetVector(engine::FogRenderer::kPlayerPosition, {10, 5, 0, 0});
    struct Case {
        engine::Vec2 at;
        float cover;
    };
    const Case cases[] = {{{10, 5}, 0}, {{12.9f, 5}, 0}, {{13.5f, 5}, 0.5f}, {{10, 9}, 1}, {{-30, 5}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_NEAR(fog.CoverAt(c.at), c.cover, 1e-4);
    }
}

}  // namespace
