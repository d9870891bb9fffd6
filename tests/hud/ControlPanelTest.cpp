// The control panel: the bars follow the local ship, the panel places every unit's elements and moves with the
// screen's orientation, and the "Controller" shortcuts become commands.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "ControlPanelScene.h"
#include "hud/ArmorPlateButton.h"
#include "hud/CustomSlots.h"
#include "hud/GunpowderBarrelButton.h"
#include "hud/HpProgressBar.h"
#include "hud/PlayerControlPanel.h"
#include "hud/StartAttackButton.h"
#include "hud/ToggleRepairButton.h"
#include "hud/XpProgressBar.h"
#include "scene/CameraControl.h"
#include "scene/Game.h"
#include "scene/MapEntity.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace {

using hud::HpProgressBar;
using hud::PlayerControlPanel;
using hud::XpProgressBar;
using hudtest::ControlPanelScene;
using Strings = std::vector<std::string>;

constexpr int kPortraitWidth = 900, kPortraitHeight = 1600;

float FillPercent(const uikit::UIFactory::ProgressBarParts& bar) {
    const auto& width = bar.fill->Style().GetWidth();
    EXPECT_TRUE(width && width->IsPercent());
    return width ? width->value : NAN;
}

TEST(ControlPanelTest, TheBarsFollowTheLocalShipsHpAndXpWithoutEverShowingNaN) {
    ControlPanelScene s;
    scene::MapEntity& ship = s.AddLocal();
    struct HpCase {
        std::uint32_t hp, maxHp;
        float percent;
        const char* text;
    };
    const HpCase hpCases[] = {
        {80, 100, 80, "80 / 100"},
        {250, 100, 100, "250 / 100"},  // over the maximum: full, both numbers shown
        {0, 0, 0, "0 / 0"},            // no maximum: an empty bar
        {12345, 20000, 61.725f, "12 345 / 20 000"},
    };
    for (const auto& c : hpCases) {
        SCOPED_TRACE(c.text);
        s.Patch(ship, "maxHp", [&](auto& r) { r.maxHp = c.maxHp; });
        s.Patch(ship, "hp", [&](auto& r) { r.hp = c.hp; });
        EXPECT_NEAR(FillPercent(HpProgressBar::progressBar), c.percent, 0.01f);
        EXPECT_EQ(HpProgressBar::progressBar.leftText->Text(), "HP");
        EXPECT_EQ(HpProgressBar::progressBar.rightText->Text(), c.text);
    }
    struct XpCase {
        std::uint32_t xp, needed;
        std::uint8_t level;
        float percent;
        const char* text;
    };
    const XpCase xpCases[] = {
        {50, 200, 3, 25, "50 / 200 (3 lvl)"},
        {300, 200, 3, 100, "300 / 200 (3 lvl)"},
        {7, 0, 60, 100, "7 (60 lvl)"},  // the last level needs nothing more: full, no " / " part
        {0, 0, 60, 100, "0 (60 lvl)"},
    };
    for (const auto& c : xpCases) {
        SCOPED_TRACE(c.text);
        s.Patch(ship, "maxXp", [&](auto& r) { r.maxXp = c.needed; });
        s.Patch(ship, "level", [&](auto& r) { r.level = c.level; });
        s.Patch(ship, "levelXp", [&](auto& r) { r.levelXp = c.xp; });
        EXPECT_NEAR(FillPercent(XpProgressBar::progressBar), c.percent, 0.01f);
        EXPECT_EQ(XpProgressBar::progressBar.leftText->Text(), "XP");
        EXPECT_EQ(XpProgressBar::progressBar.rightText->Text(), c.text);
        EXPECT_EQ(XpProgressBar::progressBar.fill->Style().GetBackgroundImageTint(), XpProgressBar::kFillTint);
    }
}

TEST(ControlPanelTest, ADestroyedLocalShipEmptiesTheHpBar) {
    ControlPanelScene s;
    network::PlayerSchema record = shiptest::ShipScene::Record(std::to_string(ControlPanelScene::kLocalId), {});
    record.destroyedEffectName = "ShipFieryExplosion";
    s.Add(record);
    EXPECT_NEAR(FillPercent(HpProgressBar::progressBar), 80, 0.01f);
    record.hp = 0;
    s.players->RemoveShip(*record.id, record);
    EXPECT_NEAR(FillPercent(HpProgressBar::progressBar), 0, 0.01f);
    EXPECT_EQ(HpProgressBar::progressBar.rightText->Text(), "0 / 100");
}

// Where the panel stands on the screen, with the bottom offset the orientation gives.
void ExpectPanelAtBottomCentre(ControlPanelScene& s, PlayerControlPanel& panel, float bottom, int width, int height) {
    ui::Rect r = panel.panelRoot->WorldBound();
    EXPECT_NEAR(r.x + r.width / 2, width / 2.0f, 1);
    EXPECT_NEAR(r.y + r.height, height - bottom, 1);
    // every unit's element is in the panel
    for (const ui::Element* e : std::vector<const ui::Element*>{
             hud::StartAttackButton::button.button.get(), hud::ToggleRepairButton::button.button.get(),
          hud::ArmorPlateButton::box.get(), hud::GunpowderBarrelButton::box.get(), hud::CustomSlots::slots.get(),
          HpProgressBar::progressBar.bar.get(), XpProgressBar::progressBar.bar.get()}) {
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(panel.panelRoot->IsAncestorOf(e));
    }
    // the buttons are 88 px squares in one row
    ui::Rect attack = hud::StartAttackButton::button.button->WorldBound();
    ui::Rect repair = hud::ToggleRepairButton::button.button->WorldBound();
    EXPECT_NEAR(attack.width, 88, 0.5f);
    EXPECT_NEAR(attack.height, 88, 0.5f);
    EXPECT_NEAR(repair.y, attack.y, 0.5f);
    EXPECT_NEAR(repair.x - attack.x, 6 * 90, 0.5f);
    // the toggles hang outside the frame's sides
    ui::Rect armor = hud::ArmorPlateButton::box->WorldBound();
    ui::Rect barrel = hud::GunpowderBarrelButton::box->WorldBound();
    ui::Rect frame = hud::ArmorPlateButton::box->Parent()->WorldBound();
    EXPECT_NEAR(armor.x, frame.x - 80, 0.5f);
    EXPECT_NEAR(barrel.x + barrel.width, frame.x + frame.width + 75, 0.5f);
    // the HP bar's fill draws green over the frame
    ui::Rect fill = HpProgressBar::progressBar.fill->WorldBound();
    ui::Color c = s.view.Pixel(fill.x + 4, fill.y + fill.height / 2);
    EXPECT_GT(c.g, c.r + 0.2f) << testsupport::HeadlessPanel::Show(c);
}

scene::MapEntity& ShipWithEverything(ControlPanelScene& s) {
    scene::MapEntity& ship = s.AddLocal();
    s.Patch(ship, "items", [](auto& r) {
        r.items = ControlPanelScene::Dict<std::int64_t>({{"cannonball_1", 500}, {"harpoon_1", 50}, {"special_1", 2},
                                                         {"special_3", 12345}, {"special_4", 3}});
    });
    s.Patch(ship, "selectedCannonballItem", [](auto& r) { r.selectedCannonballItem = "cannonball_1"; });
    s.Patch(ship, "selectedHarpoonItem", [](auto& r) { r.selectedHarpoonItem = "harpoon_1"; });
    s.Patch(ship, "enabledSpecials", [](auto& r) { r.enabledSpecials = scene::MapEntity::kSpecialArmorPlate; });
    s.Patch(ship, "levelXp", [](auto& r) { r.levelXp = 40; });
    s.Patch(ship, "maxXp", [](auto& r) { r.maxXp = 100; });
    world::WebSocketConnection::me.customSlotsJson = R"({"0":"cannonball_1","1":"special_1","4":"harpoon_1"})";
    world::WebSocketConnection::profileLoaded.Raise();
    return ship;
}

TEST(ControlPanelTest, LandscapeScreenshotShowsTheWholePanelAtTheBottomCentre) {
    ControlPanelScene s({.slotsUnfolded = true});
    ShipWithEverything(s);
    s.Step(3);
    auto* panel = s.uiRoot->GetComponent<PlayerControlPanel>();
    ASSERT_NE(panel, nullptr);
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-control-panel-landscape", &file));
    ExpectPanelAtBottomCentre(s, *panel, PlayerControlPanel::kLandscapeBottom, ControlPanelScene::kWidth,
                              ControlPanelScene::kHeight);
}

TEST(ControlPanelTest, PortraitScreenshotLiftsThePanelAndRotatingBackLowersItWithoutARebuild) {
    // a phone's portrait screen
    ControlPanelScene s({.width = kPortraitWidth, .height = kPortraitHeight, .slotsUnfolded = true});
    ShipWithEverything(s);
    auto* panel = s.uiRoot->GetComponent<PlayerControlPanel>();
    ASSERT_NE(panel, nullptr);
    const ui::Element* root = panel->panelRoot.get();
    scene::Game::orientationChanged.Raise(true);
    s.Step(3);
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-control-panel-portrait", &file));
    ExpectPanelAtBottomCentre(s, *panel, PlayerControlPanel::kPortraitBottom, kPortraitWidth, kPortraitHeight);
    scene::Game::orientationChanged.Raise(false);
    EXPECT_EQ(panel->panelRoot->Style().GetBottom(), ui::Length::Px(PlayerControlPanel::kLandscapeBottom));
    EXPECT_EQ(panel->panelRoot.get(), root);
}

TEST(ControlPanelTest, ShortcutsSendTheirCommandsAndFollowTurnsTheCameraBack) {
    ControlPanelScene s;
    scene::MapEntity& ship = s.AddLocal();
    scene::CameraControl::followPositionEnabled = false;
    s.Key(SDLK_SPACE);
    EXPECT_TRUE(scene::CameraControl::followPositionEnabled);
    s.Key(SDLK_x);
    s.Key(SDLK_r);
    // without a selected target the sender itself sends neither attack nor assault
    s.Key(SDLK_e);
    s.Key(SDLK_b);
    EXPECT_EQ(s.Commands(), (Strings{"stop_attack", "toggle_repair"}));
    // with one, both go, past the assault button's own rule (the target is whole and far)
    ship.SelectTarget(&s.Add(shiptest::ShipScene::Record("99", {5, 0})));
    s.ClearSent();
    s.Key(SDLK_e);
    s.Key(SDLK_b);
    EXPECT_EQ(s.Commands(), (Strings{"start_attack", "assault"}));
}

TEST(ControlPanelTest, TheFollowButtonTurnsTheCameraBackOn) {
    ControlPanelScene s;
    s.Step(2);
    auto* panel = s.uiRoot->GetComponent<PlayerControlPanel>();
    ASSERT_NE(panel, nullptr);
    scene::CameraControl::followPositionEnabled = false;
    // the button stands between the two bars
    ui::Rect hp = HpProgressBar::progressBar.bar->WorldBound();
    ui::Rect xp = XpProgressBar::progressBar.bar->WorldBound();
    s.Tap({(hp.x + hp.width + xp.x) / 2, hp.y});
    EXPECT_TRUE(scene::CameraControl::followPositionEnabled);
}

}  // namespace
