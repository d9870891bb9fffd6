#include <gtest/gtest.h>

#include "MapTestScene.h"

namespace {

using scene::MapGrid;

TEST(GridRoundToStep, HalvesGoToTheEvenStep) {
    struct Case {
        float v, step, expected;
    };
    const Case cases[] = {
        {0.125f, 0.25f, 0.0f},   // 0.5 steps -> 0
        {0.375f, 0.25f, 0.5f},   // 1.5 -> 2
        {0.625f, 0.25f, 0.5f},   // 2.5 -> 2
        {0.875f, 0.25f, 1.0f},   // 3.5 -> 4
        {-0.125f, 0.25f, 0.0f},  // -0.5 -> 0
        {-0.375f, 0.25f, -0.5f},
        {0.3f, 0.25f, 0.25f},
        {0.2f, 0.25f, 0.25f},
        {12.51f, 0.25f, 12.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_FLOAT_EQ(MapGrid::RoundToStep(c.v, c.step), c.expected);
    }
}

struct GridFixture : ::testing::Test {
    maptest::MapTestScene world;
    MapGrid* grid = nullptr;
    void SetUp() override { grid = &world.scene.CreateObject("grid").AddComponent<MapGrid>(); }
    engine::SceneObject* Marker() const { return grid->tapMarker.Get(); }
    bool MarkerShown() const { return Marker() && Marker()->ActiveSelf(); }
    engine::SpriteRenderer& MarkerSprite() const { return *grid->tapMarkerRenderer.Get(); }
};

TEST_F(GridFixture, RowsOfAnyShapeNeverReadOutOfRange) {
    struct Case {
        const char* text;
        std::vector<std::size_t> rowLengths;
    };
    const Case cases[] = {
        {"000,010", {3, 3}},
        {"", {0}},
        {",,", {0, 0, 0}},
        {"0,0000,00", {1, 4, 2}},
        {"1", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        grid->LoadGrid(world::MapNetwork::SplitRows(c.text));
        ASSERT_EQ(grid->gridData.size(), c.rowLengths.size());
        for (std::size_t r = 0; r < c.rowLengths.size(); ++r) {
            EXPECT_EQ(grid->gridData[r].size(), c.rowLengths[r]);
            int len = static_cast<int>(c.rowLengths[r]);
            EXPECT_FALSE(grid->CellAt(len, static_cast<int>(r)));
            EXPECT_FALSE(grid->CellAt(-1, static_cast<int>(r)));
            if (len > 0) {
                EXPECT_TRUE(grid->CellAt(len - 1, static_cast<int>(r)));
            }
        }
        EXPECT_FALSE(grid->CellAt(0, static_cast<int>(c.rowLengths.size())));
        EXPECT_FALSE(grid->CellAt(0, -1));
    }
}

TEST_F(GridFixture, FirstRowIsTheBottomAndCharactersAreDigits) {
    grid->LoadGrid(world::MapNetwork::SplitRows("001,1a0"));
    EXPECT_EQ(grid->CellAt(2, 0), 1);
    EXPECT_EQ(grid->CellAt(0, 1), 1);
    EXPECT_EQ(grid->CellAt(1, 1), 'a' - '0');
    EXPECT_EQ(grid->CellAt(0, 0), 0);
}

TEST_F(GridFixture, TapMarkerPicksTheCellAndColoursBlockedRed) {
    world::MapNetwork::gridSize = 1;  // 4 x 4 cells, h = 0.5
    grid->LoadGrid({"0000", "0100", "0000", "0000"});
    ASSERT_TRUE(Marker());
    EXPECT_FALSE(MarkerShown());

    struct Case {
        engine::Vec2 tap;
        bool shown;
        int c, r;
        bool blocked;
    };
    const Case cases[] = {
        {{-0.25f, -0.25f}, true, 1, 1, true},    // exactly on a blocked centre
        {{-0.375f, -0.5f}, true, 0, 0, false},   // between columns 0 and 1: the even one
        {{-0.125f, -0.5f}, true, 2, 0, false},   // between 1 and 2: 2
        {{0.3f, 0.3f}, true, 3, 3, false},
        {{0.51f, 0.0f}, false, 0, 0, false},     // beyond the right edge (column 4)
        {{0.0f, 0.51f}, false, 0, 0, false},     // beyond the top
        {{-0.7f, 0.0f}, false, 0, 0, false},     // beyond the left
        {{0.0f, -0.7f}, false, 0, 0, false},     // beyond the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tap.x << "," << c.tap.y);
        Marker()->SetActive(false);
        MapGrid::NotifyTap(c.tap);
        EXPECT_EQ(MarkerShown(), c.shown);
        if (!c.shown) continue;
        engine::Vec2 at = Marker()->transform.LocalPosition();
        EXPECT_FLOAT_EQ(at.x, c.c * 0.25f - 0.5f);
        EXPECT_FLOAT_EQ(at.y, c.r * 0.25f - 0.5f);
        EXPECT_FLOAT_EQ(MarkerSprite().color.g, c.blocked ? 0.0f : 0.9803922f);
        EXPECT_FLOAT_EQ(MarkerSprite().color.a, 0.33f);
    }
}

TEST_F(GridFixture, ShortRowShowsNoMarkerPastItsEnd) {
    world::MapNetwork::gridSize = 1;
    grid->LoadGrid({"0000", "0", "0000", "0000"});
    MapGrid::NotifyTap({0.25f, -0.25f});  // column 3 of row 1, which has one cell
    EXPECT_FALSE(MarkerShown());
}

TEST_F(GridFixture, MarkerFadesOverHalfASecondAndASecondTapRestartsIt) {
    world::MapNetwork::gridSize = 1;
    grid->LoadGrid({"0000", "0000", "0000", "0000"});
    MapGrid::NotifyTap({0, 0});
    world.Frames(1, 0.125);
    EXPECT_NEAR(MarkerSprite().color.a, 0.33f - 0.25f * 0.33f, 1e-4);
    world.Frames(1, 0.125);
    EXPECT_NEAR(MarkerSprite().color.a, 0.165f, 1e-4);
    MapGrid::NotifyTap({0.25f, 0.25f});
    EXPECT_FLOAT_EQ(MarkerSprite().color.a, 0.33f);
    EXPECT_FLOAT_EQ(Marker()->transform.LocalPosition().x, 0.25f);
    world.Frames(1, 0.125);
    EXPECT_TRUE(MarkerShown());
    world.Frames(4, 0.125);
    EXPECT_FALSE(MarkerShown());
}

TEST_F(GridFixture, DebugCellsAreReplacedOnReloadAndNeverMadeWhenOff) {
    auto cellCount = [&] {
        world.Frames(1);
        int n = 0;
        for (auto& cell : grid->debugCells) n += cell ? 1 : 0;
        return n;
    };
    grid->LoadGrid({"01", "10"});
    EXPECT_EQ(cellCount(), 0);
    MapGrid::showDebugGrid = true;
    grid->LoadGrid({"01", "10"});
    EXPECT_EQ(cellCount(), 4);
    grid->LoadGrid({"011"});
    EXPECT_EQ(cellCount(), 3);
    // the grid's object holds the marker and the live debug cells only
    EXPECT_EQ(grid->Object().ChildCount(), 4u);
    MapGrid::showDebugGrid = false;
}

}  // namespace
