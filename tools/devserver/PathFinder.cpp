#include "devserver/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace devserver {

namespace {

constexpr float kDiagonal = 1.41421356f;
constexpr float kArrived = 0.01f;  // closer than this the ship is there

float Octile(Cell a, Cell b) {
    float dx = static_cast<float>(std::abs(a.c - b.c));
    float dy = static_cast<float>(std::abs(a.r - b.r));
    return std::max(dx, dy) + (kDiagonal - 1) * std::min(dx, dy);
}

}  // namespace

std::vector<Point> PathFinder::Find(Point from, Point to) const {
    if (map.CellsPerSide() <= 0) return {};
    Cell start = map.Clamp(map.CellOf(from));
    Cell wanted = map.CellOf(to);
    std::vector<Cell> cells = Search(start, map.Clamp(wanted), to);
    if (cells.empty()) return {};
    bool exact = cells.back() == wanted && map.Walkable(wanted);
    Point end = exact ? to : map.CenterOf(cells.back());
    if (from.DistanceTo(end) < kArrived) return {};

    // the cell centres after the start, then the exact end in place of the last centre
    std::vector<Point> points;
    for (std::size_t i = 1; i < cells.size(); ++i) points.push_back(map.CenterOf(cells[i]));
    if (points.empty())
        points.push_back(end);
    else
        points.back() = end;

    // pull the route straight: from each corner, on to the farthest point still in clear sight
    std::vector<Point> route;
    Point anchor = from;
    std::size_t i = 0;
    while (i < points.size()) {
        std::size_t farthest = i;
        for (std::size_t j = i + 1; j < points.size() && Clear(anchor, points[j]); ++j) farthest = j;
        route.push_back(points[farthest]);
        anchor = points[farthest];
        i = farthest + 1;
    }
    return route;
}

bool PathFinder::Clear(Point a, Point b) const {
    float length = a.DistanceTo(b);
    int steps = std::max(1, static_cast<int>(std::ceil(length / (SeaMap::kCell * 0.4f))));
    for (int s = 0; s <= steps; ++s) {
        float t = static_cast<float>(s) / static_cast<float>(steps);
        Cell cell = map.CellOf(a + (b - a) * t);
        // the start may lie on a blocked cell (a ship pushed ashore); leaving it is allowed
        if (s > 0 && !map.Walkable(cell)) return false;
    }
    return true;
}

std::vector<Cell> PathFinder::Search(Cell start, Cell goal, Point target) const {
    const int n = map.CellsPerSide();
    const std::size_t size = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    cost.assign(size, std::numeric_limits<float>::infinity());
    cameFrom.assign(size, -1);
    closed.assign(size, 0);

    using Entry = std::pair<float, std::int32_t>;  // estimated total, cell index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<std::size_t>(Index(start))] = 0;
    open.push({Octile(start, goal), Index(start)});

    // the reached cell nearest to the target, for a target that cannot be reached
    std::int32_t best = Index(start);
    float bestDistance = map.CenterOf(start).DistanceTo(target);
    float bestCost = 0;

    while (!open.empty()) {
        std::int32_t current = open.top().second;
        open.pop();
        auto cu = static_cast<std::size_t>(current);
        if (closed[cu]) continue;
        closed[cu] = 1;
        Cell cell{current % n, current / n};
        if (cell == goal) {
            best = current;
            break;
        }
        float d = map.CenterOf(cell).DistanceTo(target);
        if (d < bestDistance || (d == bestDistance && cost[cu] < bestCost)) {
            best = current;
            bestDistance = d;
            bestCost = cost[cu];
        }
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                if (!dr && !dc) continue;
                Cell next{cell.c + dc, cell.r + dr};
                if (!map.Walkable(next)) continue;
                // a diagonal step needs both cells beside it free
                if (dr && dc && (!map.Walkable({cell.c + dc, cell.r}) || !map.Walkable({cell.c, cell.r + dr})))
                    continue;
                auto ni = static_cast<std::size_t>(Index(next));
                float g = cost[cu] + ((dr && dc) ? kDiagonal : 1.0f);
                if (closed[ni] || g >= cost[ni]) continue;
                cost[ni] = g;
                cameFrom[ni] = current;
                open.push({g + Octile(next, goal), Index(next)});
            }
    }

    std::vector<Cell> cells;
    for (std::int32_t at = best; at >= 0; at = cameFrom[static_cast<std::size_t>(at)]) cells.push_back({at % n, at / n});
    std::reverse(cells.begin(), cells.end());
    return cells;
}

}  // namespace devserver
