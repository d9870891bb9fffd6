#include <gtest/gtest.h>

#include <string>

#include "HudSession.h"
#include "MapHudTestScene.h"
#include "hud/MapSwitch.h"
#include "hud/Build.h"
#include "hud/UIConfirmAlert.h"
#include "scene/MapEvents.h"
#include "scene/MapState.h"
#include "ui/ElementScheduler.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "world/SessionEvents.h"

namespace {

using hud::MapSwitch;
using hudtest::MapHudScene;

struct SwitchScene : MapHudScene {
    MapSwitch* unit = nullptr;
    hud::UIConfirmAlert* confirm = nullptr;
    SwitchScene() {
        confirm = &AddDocumentUnit<hud::UIConfirmAlert>("UIConfirmAlert", hud::kConfirmSortOrder);
        unit = &AddUnit<MapSwitch>();
        unit->uiConfirmAlert = confirm;
    }
    std::string Caption() { return unit->captionText->Text(); }
    bool ButtonShown() { return unit->buttonState->button->Style().GetVisibility() == ui::Visibility::Visible; }
    // The local ship's map-change cooldown: remainingMs left from now.
    void Cooldown(scene::MapEntity& ship, std::int64_t remainingMs) {
        const std::int64_t now = view.Clock().UnixMillis();
        ship.countdowns = {{"mapChange", 5000}};
        ship.countdownLasts = {{"mapChange", now - 5000 + remainingMs}};
    }
};

TEST(MapSwitchTest, TheCaptionCountsTheCooldownDownAndStopsRefreshingAtZero) {
    SwitchScene s;
    auto& ship = s.LocalShip({0, 0});
    EXPECT_FALSE(s.ButtonShown());

    s.Cooldown(ship, 2480);
    scene::MapEvents::mapEdgeEntered.Raise();
    EXPECT_TRUE(s.ButtonShown());
    EXPECT_EQ(s.Caption(), "Change Map (2.5s)");
    s.Render(20);  // 320 ms of refreshes every 100 ms
    EXPECT_EQ(s.Caption(), "Change Map (2.2s)");
    s.Render(150);  // past the end of the cooldown
    EXPECT_EQ(s.Caption(), "Change Map");
    EXPECT_FALSE(s.unit->buttonState->refreshSchedule->IsActive());

    scene::MapEvents::mapEdgeLeft.Raise();
    EXPECT_FALSE(s.ButtonShown());

    // with no cooldown the caption is plain at once and nothing keeps refreshing; on a custom map it reads
    // "Leave Map"
    scene::MapState::mapData.isCustom = 1;
    scene::MapEvents::mapEdgeEntered.Raise();
    EXPECT_EQ(s.Caption(), "Leave Map");
    s.Render(1);
    EXPECT_FALSE(s.unit->buttonState->refreshSchedule->IsActive());
    EXPECT_EQ(s.Caption(), "Leave Map");
}

TEST(MapSwitchTest, EachJoinShowsOneBannerForTwoSecondsWithThePveLineOffPvpMaps) {
    SwitchScene s;
    auto banners = [&] { return s.Root().QueryAll<ui::Element>(MapSwitch::kBannerName); };
    auto bannerText = [&] { return banners().front()->Q<ui::Label>()->Text(); };

    world::SessionEvents::mapSwitched.Raise("Skull Reef", true);
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(bannerText(), "Skull Reef");
    s.Render(60);  // about a second
    world::SessionEvents::mapSwitched.Raise("Harbor", false);
    ASSERT_EQ(banners().size(), 1u) << "a new banner replaces the old one";
    EXPECT_EQ(bannerText(), std::string("Harbor") + MapSwitch::kPveLine);
    s.Render(70);  // the first banner's two seconds are over: its removal must not take the new one
    ASSERT_EQ(banners().size(), 1u);
    s.Render(70);
    EXPECT_TRUE(banners().empty());
}

class MapSwitchCommandTest : public hudtest::LocalServerTest {};

TEST_F(MapSwitchCommandTest, ThePressSendsTheChangeAtOnceOrOnACustomMapAfterTheConfirmation) {
    SwitchScene s;
    hudtest::HudSession line(s.scene, *server);
    s.unit->actionsNetwork = line.actions;
    ASSERT_TRUE(line.Open());

    scene::MapEvents::mapEdgeEntered.Raise();
    s.unit->buttonState->button->Click();
    EXPECT_EQ(line.LastCommand(1)["name"], "change_map");
    EXPECT_EQ(hudtest::HudScene::TextsOf(*s.confirm), "");

    scene::MapState::mapData.isCustom = 1;
    s.unit->buttonState->button->Click();
    EXPECT_EQ(hudtest::HudScene::TextsOf(*s.confirm), "Wait..|Are you sure you want to leave map?|OK|Cancel");
    s.Frames(10);
    EXPECT_EQ(server->Records("command").size(), 1u) << "nothing is sent before the confirmation";
    ASSERT_TRUE(hudtest::HudScene::ClickButton(*s.confirm, "OK"));
    EXPECT_EQ(line.LastCommand(2)["name"], "change_map");
}

}  // namespace
