#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "HudWorld.h"
#include "hud/Combats.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/TextCulture.h"

namespace {

using hud::Combats;
using hudtest::HudWorld;

TEST(CombatsTest, HpPercentIsAFloatShareAndZeroWithoutAMaximum) {
    constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
    struct Case {
        std::uint32_t hp, maxHp;
        float percent;
    } cases[] = {
        {1500, 6000, 25}, {1, 3, 33.333332f}, {6000, 6000, 100}, {0, 6000, 0},
        {0, 0, 0},        {7, 0, 0},          {kMax, kMax, 100}, {200, 100, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(c.maxHp));
        EXPECT_FLOAT_EQ(Combats::HpPercent(c.hp, c.maxHp), c.percent);
    }
}

struct CombatsScene : HudWorld {
    Combats* combats = nullptr;
    CombatsScene() {
        uikit::TextCulture::SetCurrent(uikit::TextCulture::Invariant());
        combats = &AddUnit<Combats>();
        combats->playersNetwork = players;
    }
    ui::Element& Rows() { return combats->listScroll->ContentContainerElement(); }
    ui::Element& Row(int i) { return *Rows().ChildAt(i); }
    static std::string Name(ui::Element& row) { return row.Q<ui::Label>()->Text(); }
    // The bar's fill and its right-hand text.
    static ui::Element& Fill(ui::Element& row) { return *row.ChildAt(1)->ChildAt(1)->ChildAt(0); }
    static std::string HpText(ui::Element& row) { return row.ChildAt(1)->ChildAt(1)->QueryAll<ui::Label>().back()->Text(); }
};

TEST(CombatsTest, TheTargetComesFirstThenEveryEnemyOnTheMapEachWithItsHp) {
    CombatsScene s;
    s.Render();
    EXPECT_EQ(s.Rows().ChildCount(), 0) << "no target and no enemies: an empty list";

    scene::MapEntity& me = s.AddLocal();
    scene::MapEntity& corsair = s.Add(HudWorld::Record("102", "Corsair", 1500, 6000));
    s.Add(HudWorld::Record("103", "Fisher <b>", 900, 300));
    s.Patch(me, "targetId", [](network::PlayerSchema& r) { r.targetId = "102"; });
    s.Patch(me, "enemies", [](network::PlayerSchema& r) {
        r.enemies.emplace();
        r.enemies->Append("102", {});
        r.enemies->Append("999", {});  // not on the map
        r.enemies->Append("103", {});
    });
    ASSERT_EQ(me.target.Get(), &corsair);
    s.Render(32);  // the next refresh, 500 ms on

    ASSERT_EQ(s.Rows().ChildCount(), 3);
    EXPECT_EQ(CombatsScene::Name(s.Row(0)), "Corsair");
    EXPECT_EQ(s.Row(0).Style().GetMarginBottom(), ui::Length::Px(24));
    EXPECT_EQ(CombatsScene::Fill(s.Row(0)).Style().GetWidth(), ui::Length::Percent(25));
    EXPECT_EQ(CombatsScene::HpText(s.Row(0)), "1 500 / 6 000");
    EXPECT_EQ(CombatsScene::Name(s.Row(1)), "Corsair") << "the target is also an enemy: listed twice";
    EXPECT_EQ(s.Row(1).Style().GetMarginBottom(), ui::Length::Px(4));
    EXPECT_EQ(CombatsScene::Name(s.Row(2)), "Fisher <b>") << "a player's name is shown as typed";
    EXPECT_EQ(CombatsScene::Fill(s.Row(2)).Style().GetWidth(), ui::Length::Percent(100)) << "300 % is a full bar";
    EXPECT_EQ(CombatsScene::HpText(s.Row(2)), "900 / 300");

    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-combats", &file));
    // the corsair's picture and the green of its quarter-full bar, and no green past the quarter
    ui::Rect picture = s.Row(0).ChildAt(0)->WorldBound();
    EXPECT_FALSE(testsupport::HeadlessPanel::Near(
        s.view.Pixel(picture.x + picture.width / 2, picture.y + picture.height / 2), s.view.background))
        << file;
    ui::Rect bar = s.Row(0).ChildAt(1)->ChildAt(1)->WorldBound();
    auto green = [](ui::Color c) { return c.g > 0.45f && c.g > c.r + 0.15f && c.g > c.b + 0.15f; };
    EXPECT_TRUE(green(s.view.Pixel(bar.x + bar.width * 0.1f, bar.y + 3))) << file;
    EXPECT_FALSE(green(s.view.Pixel(bar.x + bar.width * 0.6f, bar.y + 3))) << file;
}

TEST(CombatsTest, TheListFollowsTheShipTwiceASecondAndAtOnceOnRequest) {
    CombatsScene s;
    scene::MapEntity& me = s.AddLocal();
    scene::MapEntity& corsair = s.Add(HudWorld::Record("102", "Corsair", 6000, 6000));
    s.Patch(me, "targetId", [](network::PlayerSchema& r) { r.targetId = "102"; });
    s.Render(2);
    ASSERT_EQ(s.Rows().ChildCount(), 1);

    s.Patch(corsair, "hp", [](network::PlayerSchema& r) { r.hp = 3000; });
    s.Render(10);
    EXPECT_EQ(CombatsScene::HpText(s.Row(0)), "6 000 / 6 000") << "nothing pushes: the list waits for its tick";
    s.Render(25);
    EXPECT_EQ(CombatsScene::HpText(s.Row(0)), "3 000 / 6 000");

    s.Patch(me, "targetId", [](network::PlayerSchema& r) { r.targetId = "none"; });
    Combats::RaiseListChanged();
    EXPECT_EQ(s.Rows().ChildCount(), 0);
}

TEST(CombatsTest, WithoutALocalShipTheListKeepsItsRowsUntilEnabledAgain) {
    CombatsScene s;
    scene::MapEntity& me = s.AddLocal();
    s.Add(HudWorld::Record("102", "Corsair", 10, 20));
    s.Patch(me, "targetId", [](network::PlayerSchema& r) { r.targetId = "102"; });
    s.Render(2);
    ASSERT_EQ(s.Rows().ChildCount(), 1);

    s.players->Reset();
    s.Frames();
    s.Render(40);
    EXPECT_EQ(s.Rows().ChildCount(), 1) << "the tick reads no ship and leaves the list";
    s.combats->SetEnabled(false);
    s.combats->SetEnabled(true);
    EXPECT_EQ(s.Rows().ChildCount(), 0);
    Combats::RaiseListChanged();
    EXPECT_EQ(s.Rows().ChildCount(), 0);
}

}  // namespace
