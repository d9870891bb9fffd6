#include <gtest/gtest.h>

#include <cmath>

#include "engine/SpriteRenderer.h"
#include "scene/DesignPivot.h"
#include "scene/EightDirectionalAnimator.h"
#include "scene/MapEntityDesignData.h"
#include "ShipTestScene.h"

namespace {

engine::Vec2 AtDegrees(double deg) {
    double r = deg * 3.14159265358979323846 / 180.0;
    return {static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
}

TEST(FacingSectors, UnequalSectorsPickTheDiagonalView) {
    struct Case {
        double degrees;
        int facing;
    } cases[] = {
        {0, 0},     {45, 0},    {67.4, 0},  {67.5, 3}, {90, 3},    {157.4, 3}, {157.5, 2},
        {180, 2},   {247.4, 2}, {247.5, 1}, {270, 1},  {315, 1},   {359.9, 1}, {-10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(scene::EightDirectionalAnimator::GetFacingIndex(AtDegrees(c.degrees)), c.facing);
    }
    EXPECT_EQ(scene::EightDirectionalAnimator::GetFacingIndex({0, 0}), 0);
    EXPECT_EQ(scene::EightDirectionalAnimator::GetFacingIndex({NAN, 1}), 0);
}

struct DesignObject {
    shiptest::ShipScene s;
    engine::SceneObject& o = s.scene.CreateObject("Design");
    engine::SpriteRenderer& sr = o.AddComponent<engine::SpriteRenderer>();
    scene::DesignPivot& pivot = o.AddComponent<scene::DesignPivot>();
    scene::EightDirectionalAnimator& animator = o.AddComponent<scene::EightDirectionalAnimator>();
    DesignObject() {
        for (int i = 0; i < 4; ++i) pivot.cannons.emplace_back(&s.scene.CreateObject("Cannon", &o));
    }
};

TEST(EightDirectionalAnimator, ShowsTheFacingsSpriteAndFallsBackToStaticSprites) {
    DesignObject d;
    d.animator.LoadDesign("sloop");
    ASSERT_EQ(d.animator.sprites.size(), 4u);
    d.animator.SetDirection({1, -1});
    EXPECT_EQ(d.sr.GetSprite(), d.animator.sprites[1]);
    EXPECT_EQ(d.animator.shownIndex, 1);

    d.animator.LoadDesign("npc_raider");  // only static views exist
    ASSERT_EQ(d.animator.sprites.size(), 4u);
    EXPECT_EQ(d.animator.shownIndex, -1);
    d.animator.Refresh();  // same facing, but a new design shows at once
    EXPECT_EQ(d.sr.GetSprite(), d.animator.sprites[1]);
}

TEST(EightDirectionalAnimator, MissingOrUnsafeDesignShowsNothingAndRefreshesNothing) {
    for (const char* skin : {"no_such_design", "../../etc/passwd", "../Designs/moving/sloop", ""}) {
        SCOPED_TRACE(skin);
        DesignObject d;
        d.animator.LoadDesign("sloop");
        d.animator.SetDirection({1, 1});
        ASSERT_NE(d.sr.GetSprite(), nullptr);
        d.animator.LoadDesign(skin);
        EXPECT_TRUE(d.animator.sprites.empty());
        EXPECT_EQ(d.sr.GetSprite(), nullptr) << "neither the old design nor a placeholder";
        d.animator.SetDirection({-1, 1});
        d.animator.Refresh();
        EXPECT_EQ(d.animator.shownIndex, -1);
        EXPECT_EQ(d.sr.GetSprite(), nullptr);
    }
}

TEST(MapEntityDesignData, ShortOrMalformedAssetsNeverReadOutOfRange) {
    struct Case {
        const char* text;
        bool valid;
        engine::Vec2 position3;
        engine::Vec2 cannon0;
    } cases[] = {
        {R"({"position":[[1,2],[3,4],[5,6],[7,8]],"cannonPositions":[[9,10]]})", true, {7, 8}, {9, 10}},
        {R"({"position":[[1]],"cannonPositions":"x"})", true, {0, 0}, {0, 0}},
        {R"({"position":[[1,2],[3,4],[5,6],[7,8],[9,9],[9,9]]})", true, {7, 8}, {0, 0}},
        {R"({"position":[{"x":1,"y":2},{"x":1},null,["a",3]]})", true, {0, 3}, {0, 0}},
        {R"({"position":[[1e999,2]]})", false, {}, {}},  // out of range number: not JSON
        {"not json", false, {}, {}},
        {"[1,2,3]", false, {}, {}},
        {"", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto data = scene::MapEntityDesignData::Parse(c.text);
        ASSERT_EQ(data.has_value(), c.valid);
        if (!data) continue;
        EXPECT_EQ(data->position[3], c.position3);
        EXPECT_EQ(data->cannonPositions[0], c.cannon0);
    }
}

TEST(DesignPivot, OffsetsFollowTheFacingOnlyWithAnAsset) {
    DesignObject d;
    d.animator.LoadDesign("galleon");  // has "Data/Designs/galleon"
    ASSERT_TRUE(d.pivot.designData);
    EXPECT_TRUE(d.pivot.Enabled());
    EXPECT_EQ(d.pivot.cannons[2]->transform.LocalPosition(), (engine::Vec2{-0.18f, -0.1f}));
    d.animator.SetDirection({1, -1});
    EXPECT_EQ(d.o.transform.LocalPosition(), (engine::Vec2{0, -0.02f}));
    EXPECT_EQ(d.pivot.directionIndex, 1);

    d.animator.LoadDesign("sloop");  // no asset
    EXPECT_FALSE(d.pivot.designData);
    EXPECT_FALSE(d.pivot.Enabled());
    for (engine::Vec2 dir : {engine::Vec2{1, 1}, {-1, -1}, {1, -1}}) {
        d.animator.SetDirection(dir);
        EXPECT_EQ(d.o.transform.LocalPosition(), (engine::Vec2{0, 0}));
    }
}

TEST(DesignPivot, MuzzleIsMirroredAcrossTheHullAxisTowardsTheTarget) {
    DesignObject d;
    scene::MapEntityDesignData data;
    data.cannonPositions = {{{0.2f, -0.2f}, {0, 0}, {0, 0}, {0, 0}}};
    d.pivot.ApplyDesign(data);
    d.pivot.SetDirection(0);  // axis (1, 1); cannon below the axis
    struct Case {
        engine::Vec2 target;
        bool mirrored;
        engine::Vec2 muzzle;
    } cases[] = {
        {{3, -1}, false, {0.2f, -0.2f}},  // same side as the cannon
        {{-1, 3}, true, {-0.2f, 0.2f}},   // other side: reflected
        {{2, 2}, false, {0.2f, -0.2f}},   // exactly on the axis
    };
    for (const auto& c : cases) {
        bool mirrored = !c.mirrored;
        engine::Vec2 m = d.pivot.GetMuzzlePosition(c.target, mirrored);
        EXPECT_EQ(mirrored, c.mirrored);
        EXPECT_NEAR(m.x, c.muzzle.x, 1e-5f);
        EXPECT_NEAR(m.y, c.muzzle.y, 1e-5f);
    }
}

}  // namespace
