#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "HudTestScene.h"
#include "hud/CurrenciesBox.h"
#include "scene/Game.h"
#include "scene/LocalShipEvents.h"
#include "ui/controls/Label.h"

namespace {

using hud::CurrenciesBox;
using hudtest::HudScene;

TEST(CurrenciesBoxTest, TheLocalShipsAmountsShowGroupedAndAreAnnouncedOnce) {
    HudScene s;
    CurrenciesBox& box = s.AddUnit<CurrenciesBox>();
    ASSERT_EQ(CurrenciesBox::instance, &box);
    EXPECT_EQ(CurrenciesBox::goldLabel->Text(), "\u221e");
    EXPECT_EQ(CurrenciesBox::pearlsLabel->Text(), "\u221e");

    std::vector<std::pair<std::uint64_t, std::uint32_t>> heard;
    CurrenciesBox::AddCurrenciesChangedListener([&](std::uint64_t g, std::uint32_t p) { heard.emplace_back(g, p); });
    scene::LocalShipEvents::currenciesChanged.Raise(1'250'000, 0);

    EXPECT_EQ(CurrenciesBox::goldLabel->Text(), "1\u00a0250\u00a0000");
    EXPECT_EQ(CurrenciesBox::pearlsLabel->Text(), "0");
    EXPECT_EQ(heard, (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{1'250'000, 0}}));
    EXPECT_EQ(CurrenciesBox::gold, 1'250'000u);

    s.Render();
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-currencies-box", &file));
    // lower right: the gold icon is drawn inside the box, which stands 80 px in from both edges
    ui::Rect row = box.box->WorldBound();
    EXPECT_NEAR(row.x + row.width, HudScene::kWidth - 80, 0.5f);
    EXPECT_NEAR(row.y + row.height, HudScene::kHeight - 80, 0.5f);
    ui::Rect icon = box.box->ChildAt(0)->ChildAt(0)->WorldBound();
    ui::Color centre = s.view.Pixel(icon.x + icon.width / 2, icon.y + icon.height / 2);
    EXPECT_FALSE(testsupport::HeadlessPanel::Near(centre, s.view.background)) << file;
}

TEST(CurrenciesBoxTest, TheSettingHidesTheBoxAtOnceAndHoldsAfterARestart) {
    HudScene s;
    s.AddUnit<CurrenciesBox>();
    EXPECT_TRUE(CurrenciesBox::IsShownOnMap());
    CurrenciesBox::SetShownOnMap(false);
    EXPECT_EQ(CurrenciesBox::instance->box->Style().GetDisplay(), ui::DisplayStyle::None);
    EXPECT_EQ(s.settings.GetInt(CurrenciesBox::kShownKey, 1), 0);
    scene::LocalShipEvents::currenciesChanged.Raise(5, 6);
    EXPECT_EQ(CurrenciesBox::pearlsLabel->Text(), "6") << "amounts keep updating while hidden";

    HudScene restarted;
    restarted.settings.SetInt(CurrenciesBox::kShownKey, 0);
    auto& again = restarted.AddUnit<CurrenciesBox>();
    EXPECT_EQ(again.box->Style().GetDisplay(), ui::DisplayStyle::None);
}

TEST(CurrenciesBoxTest, PortraitLiftsTheBoxAndLandscapeBringsItBack) {
    HudScene s;
    auto& box = s.AddUnit<CurrenciesBox>();
    scene::Game::orientationChanged.Raise(true);
    EXPECT_EQ(box.box->Style().GetBottom(), ui::Length::Px(140));
    scene::Game::orientationChanged.Raise(false);
    EXPECT_EQ(box.box->Style().GetBottom(), ui::Length::Px(80));
}

TEST(CurrenciesBoxTest, ADestroyedBoxHearsNothingAndIsNoLongerTheInstance) {
    HudScene s;
    auto& box = s.AddUnit<CurrenciesBox>();
    s.scene.Destroy(&box);
    s.Frames();
    EXPECT_EQ(CurrenciesBox::instance, nullptr);
    EXPECT_FALSE(scene::LocalShipEvents::currenciesChanged.HasHandlers());
    EXPECT_FALSE(scene::Game::orientationChanged.HasHandlers());
}

}  // namespace
