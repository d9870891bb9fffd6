#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "scene/MapEntityTargetRing.h"
#include "scene/MapGrid.h"
#include "scene/PlayerController.h"
#include "ShipTestScene.h"

namespace {

using scene::MapEntity;
using scene::PlayerController;
using shiptest::ShipScene;

struct ControlScene : ShipScene {
    MapEntity* me;
    MapEntity* other;
    PlayerController* controller;
    std::vector<engine::Vec2> taps;
    engine::Event<engine::Vec2>::Id tapId;
    ControlScene() {
        PlayerController::isPointerOverUI = [] { return false; };
        me = &AddLocal({0, 0});
        other = &Add(ShipScene::Record("2", {3, 1}));
        controller = me->designSr->GetComponent<PlayerController>();
        tapId = scene::MapGrid::AddTapListener([this](engine::Vec2 p) { taps.push_back(p); });
        Frames(1);
        sent.clear();
    }
    ~ControlScene() { scene::MapGrid::RemoveTapListener(tapId); }
    void ClickAt(engine::Vec2 world) {
        input.InjectPointer(WorldToScreen(world));
        input.InjectMouseButton(SDL_BUTTON_LEFT, true);
        Frames(1);
        input.InjectMouseButton(SDL_BUTTON_LEFT, false);
        Frames(1);
    }
    int Count(const std::string& fragment) const {
        int n = 0;
        for (auto& t : sent)
            if (t.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

TEST(PlayerControllerClick, AnotherShipIsSelectedAndNothingIsSent) {
    ControlScene s;
    ASSERT_NE(s.controller, nullptr);
    s.ClickAt({3.1f, 1.1f});
    EXPECT_EQ(s.me->currentSelectedTarget.Get(), s.other);
    EXPECT_TRUE(s.other->targetRing->Object().ActiveSelf());
    EXPECT_EQ(s.other->targetRing->targetRing->color, (engine::Color{0, 0.5f, 1, 1}));
    EXPECT_TRUE(s.sent.empty());
    EXPECT_TRUE(s.taps.empty());
}

TEST(PlayerControllerClick, TheSeaAndTheOwnShipAreTaps) {
    struct Case {
        const char* name;
        engine::Vec2 at;
    } cases[] = {{"sea", {-2, -2}}, {"own ship (tagged Me)", {0.1f, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlScene s;
        s.ClickAt(c.at);
        ASSERT_EQ(s.taps.size(), 1u);
        EXPECT_NEAR(s.taps[0].x, c.at.x, 0.02f);
        ASSERT_EQ(s.Count("\"name\":\"move\""), 1);
        EXPECT_NE(s.sent[0].find("\"x\":"), std::string::npos);
        EXPECT_FALSE(s.me->currentSelectedTarget);
    }
}

TEST(PlayerControllerClick, OverTheUiNothingHappensAndTheHoverClears) {
    ControlScene s;
    s.input.InjectPointer(s.WorldToScreen({3, 1}));
    s.Frames(1);
    EXPECT_TRUE(s.controller->isHovering);
    EXPECT_EQ(s.controller->hoveredEntity.Get(), s.other);
    PlayerController::isPointerOverUI = [] { return true; };
    s.ClickAt({3, 1});
    s.ClickAt({-2, -2});
    EXPECT_FALSE(s.controller->isHovering);
    EXPECT_TRUE(s.sent.empty());
    EXPECT_FALSE(s.me->currentSelectedTarget);
}

TEST(PlayerControllerHover, ShipsHoverOnDesktopOnlyAndNeverTheOwnShip) {
    ControlScene s;
    s.input.InjectPointer(s.WorldToScreen({0, 0}));
    s.Frames(1);
    EXPECT_FALSE(s.controller->isHovering);
    s.input.InjectPointer(s.WorldToScreen({3, 1}));
    s.Frames(1);
    EXPECT_TRUE(s.controller->isHovering);
    s.input.InjectPointer(s.WorldToScreen({-3, 1}));
    s.Frames(1);
    EXPECT_FALSE(s.controller->isHovering);
    EXPECT_FALSE(s.controller->hoveredEntity);

    PlayerController::isMobilePlatform = true;
    s.input.InjectPointer(s.WorldToScreen({3, 1}));
    s.Frames(1);
    EXPECT_FALSE(s.controller->isHovering);
    s.ClickAt({3, 1});  // taps still select
    EXPECT_EQ(s.me->currentSelectedTarget.Get(), s.other);
}

TEST(PlayerControllerTreasure, AnIdleShipOnATreasurePicksItUpEachStep) {
    ControlScene s;
    auto& treasure = s.scene.CreateObject("t42");
    treasure.SetTag("Treasure");
    treasure.transform.SetPosition({2, 0});
    treasure.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    s.registry->SetPath(*s.me, {{{2, 0}}, {{4, 0}}});
    s.me->speed = 2;
    s.Frames(150);  // sails over it without stopping
    EXPECT_EQ(s.Count("pickup_treasure"), 0);
    EXPECT_EQ(s.me->GetTransform().Position().x, 4);

    s.registry->SetPath(*s.me, {{{2, 0}}});
    s.Frames(90);  // arrives and rests on it
    int picked = s.Count("pickup_treasure");
    EXPECT_GT(picked, 10);
    EXPECT_EQ(s.Count("\"treasureId\":\"t42\""), picked);
    s.Frames(5);
    EXPECT_EQ(s.Count("pickup_treasure"), picked + 5);
}

TEST(PlayerControllerMaps, ChatAndMapInputSwitchActionMaps) {
    ControlScene s;
    auto& actions = engine::InputActions::Current();
    PlayerController::EnableChatInput();
    EXPECT_FALSE(actions.FindActionMap("Controller")->Enabled());
    EXPECT_TRUE(actions.FindActionMap("Chat")->Enabled());
    s.ClickAt({-2, -2});
    EXPECT_TRUE(s.sent.empty());
    PlayerController::DisableAllInput();
    EXPECT_FALSE(actions.FindActionMap("Chat")->Enabled());
    PlayerController::EnableMapInput();
    EXPECT_TRUE(actions.FindActionMap("Controller")->Enabled());
    EXPECT_FALSE(actions.FindActionMap("Chat")->Enabled());
    s.ClickAt({-2, -2});
    EXPECT_EQ(s.Count("move"), 1);
}

}  // namespace
