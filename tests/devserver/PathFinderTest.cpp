// Routes of the local server over a map's grid, and the grid it makes of the islands.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/PathFinder.h"
#include "devserver/SeaMap.h"

namespace {

using devserver::Cell;
using devserver::PathFinder;
using devserver::Point;
using devserver::SeaMap;
using nlohmann::json;

// A 10 x 10 map (40 x 40 cells) with one island of half side 1.5 at (1, 0).
SeaMap IslandMap() {
    return SeaMap::FromFixture({{"map",
                                 {{"id", 1},
                                  {"gridSize", 10},
                                  {"MapsObjects", {{{"id", 1}, {"name", "o1"}, {"x", 1}, {"y", 0}, {"size", 1.5}}}}}},
                                {"spawn", {-3, 0}}});
}

// A 10 x 10 map whose grid walls off a square bay around the centre: rows bottom first, "1" blocked.
SeaMap WalledBayMap() {
    std::string grid;
    for (int r = 0; r < 40; ++r) {
        if (r) grid += ',';
        for (int c = 0; c < 40; ++c) {
            bool wall = (c >= 16 && c <= 24 && (r == 16 || r == 24)) || (r >= 16 && r <= 24 && (c == 16 || c == 24));
            grid += wall ? '1' : '0';
        }
    }
    return SeaMap::FromFixture({{"map", {{"id", 2}, {"gridSize", 10}, {"gridData", grid}}}, {"spawn", {-4, -4}}});
}

// Every leg of the route crosses free sea only.
void ExpectSailable(const SeaMap& map, Point from, const std::vector<Point>& route) {
    PathFinder finder(map);
    Point at = from;
    for (Point p : route) {
        EXPECT_TRUE(finder.Clear(at, p)) << "(" << at.x << ", " << at.y << ") to (" << p.x << ", " << p.y << ")";
        at = p;
    }
}

TEST(SeaMapTest, IslandsBlockTheirCellsAndTheShoreRowsComeBottomFirst) {
    SeaMap map = IslandMap();
    EXPECT_EQ(map.CellsPerSide(), 40);
    std::string grid = map.Record()["gridData"];
    auto rows = std::count(grid.begin(), grid.end(), ',') + 1;
    EXPECT_EQ(rows, 40);
    EXPECT_EQ(grid.find(','), 40u);
    struct Case {
        Point at;
        bool free;
    } cases[] = {
        {{1, 0}, false},      // the island's middle
        {{2.5f, 0}, false},   // its side, half side 1.5, and the shore around it
        {{3.0f, 0}, true},    // open sea
        {{2.5f, 1.5f}, false},
        {{2.75f, 1.75f}, true},  // the rounded corner is sea
        {{-3, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        EXPECT_EQ(map.Walkable(map.CellOf(c.at)), c.free);
    }
    // cell (c, r) is centred at (c / 4 - 5, r / 4 - 5); row r of the text is r from the bottom
    Cell cell = map.CellOf({1, 0});
    EXPECT_EQ(cell, (Cell{24, 20}));
    EXPECT_EQ(grid[static_cast<std::size_t>(20 * 41 + 24)], '1');
    EXPECT_EQ(map.CenterOf({0, 0}), (Point{-5, -5}));
    EXPECT_FALSE(map.Walkable({40, 0}));
    EXPECT_FALSE(map.Walkable({-1, 3}));
}

TEST(PathFinderTest, RoutesEndAtTheTargetOrAtTheNearestReachableCell) {
    struct Case {
        const char* name;
        SeaMap map;
        Point from, to;
        Point end;           // where the route must end
        std::size_t minLegs;  // at least this many waypoints
    };
    const Case cases[] = {
        {"open sea: straight there", IslandMap(), {-3, -3}, {-1.1f, 3.3f}, {-1.1f, 3.3f}, 1},
        {"around the island", IslandMap(), {-2, 0}, {4, 0.1f}, {4, 0.1f}, 2},
        {"onto the island: its shore", IslandMap(), {-3, 0}, {1, 0}, {-1.0f, 0}, 1},
        {"beyond the right edge: the last cell", IslandMap(), {3, 4}, {9, 4}, {4.75f, 4}, 1},
        {"into the walled bay: outside its wall", WalledBayMap(), {-4, -3}, {0, 0}, {-1.25f, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PathFinder finder(c.map);
        std::vector<Point> route = finder.Find(c.from, c.to);
        ASSERT_GE(route.size(), c.minLegs);
        EXPECT_NEAR(route.back().x, c.end.x, 0.01f);
        EXPECT_NEAR(route.back().y, c.end.y, 0.01f);
        EXPECT_TRUE(c.map.Walkable(c.map.CellOf(route.back())));
        ExpectSailable(c.map, c.from, route);
    }
}

TEST(PathFinderTest, AShipAlreadyThereGetsNoRoute) {
    SeaMap map = IslandMap();
    PathFinder finder(map);
    EXPECT_TRUE(finder.Find({-3, 2}, {-3, 2}).empty());
    // beyond the edge from the edge's last cell: already as near as it gets
    EXPECT_TRUE(finder.Find({4.75f, 1}, {30, 1}).empty());
}

}  // namespace
