#include <gtest/gtest.h>

#include <cmath>

#include "scene/CameraControl.h"
#include "scene/FixedWorldCamera.h"
#include "ShipTestScene.h"
#include <SDL.h>

namespace {

using scene::CameraControl;
using scene::FixedWorldCamera;
using shiptest::ShipScene;

TEST(FixedWorldCamera, LongerSideSpansTheTargetUnits) {
    struct Case {
        int w, h;
        float units;
        bool ok;
        float size;
    } cases[] = {
        {1920, 1080, 25, true, 7.03125f},
        {1280, 720, 15, true, 4.21875f},
        {720, 1280, 15, true, 7.5f},
        {800, 800, 20, true, 10},
        {1280, 0, 15, false, 0},
        {0, 720, 15, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        float size = 0;
        ASSERT_EQ(FixedWorldCamera::OrthographicSizeFor(c.w, c.h, c.units, size), c.ok);
        if (c.ok) {
            EXPECT_FLOAT_EQ(size, c.size);
        }
    }
}

struct CameraScene : ShipScene {
    CameraControl* control;
    FixedWorldCamera* zoom;
    CameraScene() {
        zoom = &camera->Object().AddComponent<FixedWorldCamera>();
        control = &camera->Object().AddComponent<CameraControl>();
        control->playersNetwork = registry;
    }
    engine::Vec2 Cam() const { return camera->GetTransform().Position(); }
};

TEST(CameraControl, BoundsKeepTheViewInsideAndTheLowerBoundWinsOnSmallMaps) {
    struct Case {
        float grid;
        engine::Vec2 in, out;
    } cases[] = {
        {100, {0, 0}, {0, 0}},
        {100, {60, -60}, {50 - 4.21875f * 16 / 9, -50 + 4.21875f}},
        {4, {1, 1}, {4.21875f * 16 / 9 - 2, 4.21875f - 2}},  // narrower than the view
        {4, {-1, -1}, {4.21875f * 16 / 9 - 2, 4.21875f - 2}},
    };
    for (const auto& c : cases) {
        CameraControl::Bounds b;
        ASSERT_TRUE(CameraControl::BoundsFor(4.21875f, 1280, 720, c.grid, b));
        engine::Vec2 p = b.Clamp(c.in);
        EXPECT_NEAR(p.x, c.out.x, 1e-4f);
        EXPECT_NEAR(p.y, c.out.y, 1e-4f);
    }
    CameraControl::Bounds b;
    EXPECT_FALSE(CameraControl::BoundsFor(4, 1280, 0, 100, b));
}

TEST(CameraControl, SmallMapHoldsTheCameraSteady) {
    CameraScene s;
    world::MapNetwork::gridSize = 4;
    s.AddLocal({1.5f, -1.5f});
    s.Frames(20);
    engine::Vec2 first = s.Cam();
    s.Frames(20);
    EXPECT_EQ(s.Cam(), first);
    EXPECT_NEAR(first.x, 4.21875f * 16 / 9 - 2, 1e-4f);
    EXPECT_NEAR(first.y, 4.21875f - 2, 1e-4f);
}

TEST(CameraControl, TrailsAWalkingShipAtTheLeashAndEasesOntoAnIdleOne) {
    CameraScene s;
    scene::MapEntity& me = s.AddLocal({0, 0});
    me.speed = 5;
    s.registry->SetPath(me, {{{20, 0}}});
    s.Frames(60);
    float shipX = me.GetTransform().Position().x;
    EXPECT_NEAR(shipX - s.Cam().x, 0.41f, 1e-4f);
    EXPECT_NEAR(s.Cam().y, 0, 1e-5f);
    me.calculatedGridPath.reset();  // idle: eases at 5 per second of frame time
    float before = s.Cam().x;
    s.Frames(1, 0.02);
    EXPECT_NEAR(s.Cam().x, before + (shipX - before) * 0.1f, 1e-4f);
}

TEST(CameraControl, AnyPanInputStopsFollowingAndPansWithinTheMap) {
    CameraScene s;
    s.AddLocal({3, 3});
    s.control->SetPanInput({0, 0});
    s.Frames(1);
    EXPECT_TRUE(CameraControl::followPositionEnabled);

    s.input.InjectKey(SDLK_d, true);  // the "Move" action
    s.Frames(1);
    EXPECT_FALSE(CameraControl::followPositionEnabled);
    engine::Vec2 before = s.Cam();
    s.Frames(1);
    EXPECT_NEAR(s.Cam().x - before.x, 4.21875f / 30 + 0.2f, 1e-4f);
    s.input.InjectKey(SDLK_d, false);
    before = s.Cam();
    s.Frames(1);
    EXPECT_EQ(s.Cam(), before);
    EXPECT_FALSE(CameraControl::followPositionEnabled);  // stays off until someone turns it on

    s.control->SetPanInput({0, -1});
    s.Frames(2000);
    EXPECT_NEAR(s.Cam().y, -50 + 4.21875f, 1e-3f);
}

TEST(CameraControl, WithoutALocalShipFollowingPansByInput) {
    CameraScene s;
    s.control->SetPanInput({1, 0});
    s.Frames(1);
    EXPECT_GT(s.Cam().x, 0);
}

TEST(CameraControl, ZeroHeightWindowNeverYieldsNaN) {
    CameraScene s;
    s.AddLocal({3, 3});
    s.scene.app.screenHeight = 0;
    s.Frames(5);
    EXPECT_TRUE(std::isfinite(s.Cam().x));
    EXPECT_TRUE(std::isfinite(s.Cam().y));
    EXPECT_TRUE(std::isfinite(s.camera->orthographicSize));
    EXPECT_GT(s.camera->orthographicSize, 0);
}

}  // namespace
