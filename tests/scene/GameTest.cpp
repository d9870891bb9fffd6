#include <gtest/gtest.h>

#include "engine/InputActions.h"
#include "scene/Game.h"
#include "ShipTestScene.h"

namespace {

using scene::Game;
using shiptest::ShipScene;

struct GameScene : ShipScene {
    Game* game = nullptr;
    engine::SceneObject* pointer = nullptr;
    explicit GameScene(bool withPointer) {
        auto& o = scene.CreateObject("Game");
        o.SetActive(false);
        game = &o.AddComponent<Game>();
        if (withPointer) {
            pointer = &scene.CreateObject("CursorPointer");
            game->cursorPointer = pointer;
        }
        o.SetActive(true);
    }
};

TEST(Game, AppliesTheFrameSettingsWhenItWakes) {
    GameScene s(false);
    EXPECT_DOUBLE_EQ(s.scene.time.fixedDeltaTime, 0.016);
    EXPECT_EQ(s.scene.app.vSyncCount, 0);
    EXPECT_TRUE(s.scene.app.runInBackground);
    EXPECT_EQ(s.scene.app.targetFrameRate, 60);
}

TEST(Game, OrientationEventFiresOnChangesOnly) {
    GameScene s(false);
    std::vector<bool> seen;
    Game::SubscribeOrientationChanged([&](bool portrait) { seen.push_back(portrait); });
    struct Step {
        int w, h;
    } steps[] = {{1280, 720}, {1280, 720}, {720, 1280}, {720, 1280}, {800, 800}, {1280, 720}};
    for (auto st : steps) {
        s.scene.app.screenWidth = st.w;
        s.scene.app.screenHeight = st.h;
        s.Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    s.scene.app.screenWidth = 800;
    s.scene.app.screenHeight = 800;
    EXPECT_FALSE(Game::IsPortrait());
    EXPECT_FALSE(Game::IsLandscape());
}

TEST(Game, CursorFunctionsWithoutAPointerLeaveTheSystemCursorAlone) {
    GameScene s(false);
    s.scene.app.cursorVisible = false;
    Game::HideCursorPointer();
    EXPECT_FALSE(s.scene.app.cursorVisible);
    s.scene.app.cursorVisible = true;
    Game::ShowCursorPointer();
    EXPECT_TRUE(s.scene.app.cursorVisible);
}

TEST(Game, CursorPointerFollowsThePointerOnlyWhileShown) {
    GameScene s(true);
    EXPECT_FALSE(s.pointer->ActiveSelf());
    s.input.InjectPointer(s.WorldToScreen({2, 1}));
    s.Frames(1);
    EXPECT_EQ(s.pointer->transform.Position(), (engine::Vec2{}));  // hidden: not moved
    Game::ShowCursorPointer();
    EXPECT_TRUE(s.pointer->ActiveSelf());
    EXPECT_FALSE(s.scene.app.cursorVisible);
    EXPECT_NEAR(s.pointer->transform.Position().x, 2, 0.02f);
    s.input.InjectPointer(s.WorldToScreen({-1, 0.5f}));
    s.Frames(1);
    EXPECT_NEAR(s.pointer->transform.Position().x, -1, 0.02f);
    EXPECT_NEAR(s.pointer->transform.Position().y, 0.5f, 0.02f);
    Game::HideCursorPointer();
    EXPECT_FALSE(s.pointer->ActiveSelf());
    EXPECT_TRUE(s.scene.app.cursorVisible);
}

}  // namespace
