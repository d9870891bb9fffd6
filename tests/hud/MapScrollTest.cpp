#include <gtest/gtest.h>

#include <string>

#include "MapHudTestScene.h"
#include "hud/MapScroll.h"
#include "hud/MapScrollDocument.h"
#include "scene/MapState.h"
#include "ui/controls/Label.h"
#include "world/MapNetwork.h"

namespace {

using hud::MapScroll;

TEST(MapScrollTest, RowCodesNameEveryRowBothWays) {
    struct Case {
        int row;
        const char* code;
    };
    for (const Case& c : {Case{0, "AA"}, {1, "AB"}, {25, "AZ"}, {26, "BA"}, {51, "BZ"}, {98, "DU"}, {675, "ZZ"}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MapScroll::FormatRowCode(c.row), c.code);
    }
    for (int row = 0; row <= 675; ++row) ASSERT_EQ(MapScroll::ParseRowCode(MapScroll::FormatRowCode(row)), row);

    struct Parse {
        const char* text;
        int row;
    };
    for (const Parse& p : {Parse{"ab", 1}, {"BA", 26}, {"zZ", 675}, {"A", -1}, {"ABC", -1}, {"", -1}, {"1A", -1},
                           {"A-", -1}, {"[A", -1}, {"\xc3\xa9", -1}}) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(MapScroll::ParseRowCode(p.text), p.row);
    }
}

struct ScrollScene : hudtest::MapHudScene {
    world::MapNetwork* map = nullptr;
    MapScroll* scroll = nullptr;

    explicit ScrollScene(float gridSize) {
        scene::MapState::gridSize = gridSize;
        hud::MapScrollDocument::Build(Root());
        map = &scene.CreateObject("Map").AddComponent<world::MapNetwork>();
        scroll = &AddUnit<MapScroll>();
        scroll->cameraControl = cameraControl;
        map->mapScroll = scroll;
        Frames();
    }
};

TEST(MapScrollTest, RulersCarryALabelPerGridLineAndFollowTheCamera) {
    ScrollScene s(100);
    ASSERT_EQ(s.scroll->columnLabels.size(), 100u);
    ASSERT_EQ(s.scroll->rowLabels.size(), 100u);
    EXPECT_EQ(s.Root().Q("map_scroll_x")->ChildCount(), 100);
    EXPECT_NE(s.Root().Q("map_scroll_y_99"), nullptr);

    // camera at the map's centre, 10 units up and down on 1280 x 720: 36 points per world unit
    s.camera->GetTransform().SetPosition({0, 0});
    s.Frames();
    const auto& columns = s.scroll->columnLabels;
    const auto& rows = s.scroll->rowLabels;
    EXPECT_EQ(columns[1]->Text(), "01");
    EXPECT_EQ(columns[99]->Text(), "99");
    EXPECT_EQ(rows[1]->Text(), "DU");
    EXPECT_EQ(rows[99]->Text(), "AA");
    EXPECT_EQ(columns[0]->Text(), "") << "the first label of a ruler stays empty";
    EXPECT_FALSE(columns[0]->Style().GetLeft().has_value());
    // the line x = 0 (column 50's left edge) at the screen's centre, the line y = 0 at its middle
    EXPECT_EQ(columns[50]->Style().GetLeft(), ui::Length::Px(640));
    EXPECT_EQ(columns[51]->Style().GetLeft(), ui::Length::Px(676));
    EXPECT_EQ(rows[50]->Style().GetBottom(), ui::Length::Px(360));

    // the camera moves 2 units right and 1 down: the labels move the other way
    s.camera->GetTransform().SetPosition({2, -1});
    s.Frames();
    EXPECT_EQ(columns[50]->Style().GetLeft(), ui::Length::Px(640 - 72));
    EXPECT_EQ(rows[50]->Style().GetBottom(), ui::Length::Px(360 + 36));

    // a new map: the set-up restarts the rulers, which take the new size
    scene::MapState::gridSize = 40;
    s.map->RestartMapScroll();
    EXPECT_EQ(s.scroll->columnLabels.size(), 40u);
    EXPECT_EQ(s.Root().Q("map_scroll_x")->ChildCount(), 40);
    s.Frames();
    EXPECT_EQ(s.scroll->rowLabels[1]->Text(), "BM");  // row 38
}

TEST(MapScrollTest, ButtonsPanWhilePressedAndStopOnReleaseOrLeave) {
    ScrollScene s(100);
    ui::Element* upLeft = s.Root().Q("map_scroll_up_left_button");
    ui::Element* down = s.Root().Q("map_scroll_down_button");
    ASSERT_NE(upLeft, nullptr);
    ASSERT_NE(down, nullptr);

    s.PressAt(s.CentreOf(*upLeft));
    EXPECT_EQ(s.cameraControl->extraPanInput, (engine::Vec2{-1, 1})) << "diagonals are not normalised";
    // dragged off the button and released elsewhere: leaving it already stopped the pan
    ui::PointerInput away;
    away.position = {640, 360};
    s.Panel().PointerMove(away);
    EXPECT_EQ(s.cameraControl->extraPanInput, (engine::Vec2{0, 0}));

    s.PressAt(s.CentreOf(*down));
    EXPECT_EQ(s.cameraControl->extraPanInput, (engine::Vec2{0, -1}));
    s.ReleaseAt(s.CentreOf(*down));
    EXPECT_EQ(s.cameraControl->extraPanInput, (engine::Vec2{0, 0}));

    // disabled, the buttons no longer reach the camera
    s.scroll->SetEnabled(false);
    s.PressAt(s.CentreOf(*down));
    EXPECT_EQ(s.cameraControl->extraPanInput, (engine::Vec2{0, 0}));
}

}  // namespace
