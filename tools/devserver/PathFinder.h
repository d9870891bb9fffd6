#pragma once
#include <cstdint>
#include <vector>

#include "devserver/Point.h"
#include "devserver/SeaMap.h"

namespace devserver {

// Sailing routes over a map's grid: A* over the free cells (eight neighbours, no cutting past a blocked
// corner), then pulled straight wherever the open sea allows, so a route has a waypoint only where it turns.
class PathFinder {
public:
    explicit PathFinder(const SeaMap& map) : map(map) {}

    // The waypoints from `from` to `to`, `from` itself left out. When `to`'s cell is free and reachable the
    // route ends exactly at `to`; otherwise (an island, beyond the edge, a closed-off bay) at the centre of
    // the reachable cell nearest to it. Empty when the ship is already there.
    std::vector<Point> Find(Point from, Point to) const;

    // Whether the straight line between two points crosses only free cells.
    bool Clear(Point a, Point b) const;

private:
    std::vector<Cell> Search(Cell start, Cell goal, Point target) const;
    int Index(Cell cell) const { return cell.r * map.CellsPerSide() + cell.c; }

    const SeaMap& map;
    // scratch of one search, kept between searches so a busy map allocates once
    mutable std::vector<float> cost;
    mutable std::vector<std::int32_t> cameFrom;
    mutable std::vector<std::uint8_t> closed;
};

}  // namespace devserver
