#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/Point.h"

namespace devserver {

// A grid cell: column from the map's left edge, row from its bottom edge.
struct Cell {
    int c = 0, r = 0;
    bool operator==(const Cell&) const = default;
};

enum class Edge { Left, Right, Top, Bottom };

// A quest the map gives its players: reach a cell of the rulers (one world unit square; columns from the
// left edge, rows from the top, named "[column row-code]" as the client's rulers name them), or sink a
// number of ships.
struct MapQuest {
    std::string key;  // the line's label: "[12 AB]", "Sink 2 ships"
    Point corner;     // a cell's top-left corner, where the client puts its marker
    int sinks = 0;    // 0: reach the cell

    // The rulers' two-letter code of a row: 'A' + row / 26, then 'A' + row % 26.
    static std::string RowCode(int row);
};

// A non-player ship that the map starts with: anchored at a point, or sailing a patrol of points in turn.
struct NpcSpawn {
    std::string id, username, skinName;
    std::uint8_t level = 1;
    Point at;                    // where it anchors, or its first patrol point
    std::vector<Point> patrol;   // empty: anchored
};

// One sea map of the local server: the map record the client loads (with its walkability grid: islands and
// the sea around their shores blocked, open sea free), where ships start and the maps beyond its edges.
// The grid has 4 cells per world unit; cell (c, r) is centred at (c / 4 - side / 2, r / 4 - side / 2).
class SeaMap {
public:
    static constexpr float kCell = 0.25f;
    // Sea kept clear around every island, so a hull on a free cell never overlaps the shore.
    static constexpr float kShoreMargin = 0.25f;

    // From one entry of the world's map fixture: {"map": record, "spawn": [x, y], "treasures": [[x, y]...],
    // "npcs": [{"id", "username", "skinName", "level", "at": [x, y] or "patrol": [[x, y]...]}],
    // "quests": [{"column", "row"} or {"label", "sinks"}]}. A record
    // without "gridData" gets the grid of its islands. Throws std::runtime_error on a malformed entry.
    static SeaMap FromFixture(const nlohmann::json& entry);

    int Id() const { return id; }
    const std::string& Name() const { return name; }
    int Level() const { return level; }
    float Side() const { return static_cast<float>(side); }
    int CellsPerSide() const { return cells; }
    // The record as the account's "Map" carries it, "gridData" included.
    const nlohmann::json& Record() const { return record; }
    // A map's movingNpcsSpawnInterval and the like, 0 when absent.
    int RecordInt(const char* key) const;

    Cell CellOf(Point p) const;  // the nearest cell centre, halves to the even index; may lie outside
    Point CenterOf(Cell cell) const;
    bool Inside(Cell cell) const;
    Cell Clamp(Cell cell) const;
    bool Walkable(Cell cell) const;  // false outside the grid
    // The centre of the free cell nearest to p (p's own cell when free); p itself when the map has none.
    Point NearestFree(Point p) const;

    // The edge whose zone (the band of that depth inside the edge) holds p and that leads to another map,
    // with that map's id.
    std::optional<std::pair<Edge, int>> ExitAt(Point p, float zone) const;
    // Where a ship arriving from the neighbour across `through` (an edge of this map) comes in: just inside
    // that edge's zone, at p's place along the edge, on free sea.
    Point EntryThrough(Edge through, Point p, float zone) const;

    Point spawn;
    std::vector<Point> treasureSpots;
    std::vector<NpcSpawn> npcs;
    std::vector<MapQuest> quests;

private:
    void BuildGridFromIslands();
    void ReadGrid(const std::string& text);

    int id = 0;
    std::string name;
    int level = 0;
    int side = 0;
    int cells = 0;
    std::vector<std::uint8_t> grid;  // row-major from the bottom row; 1 blocked
    nlohmann::json record;
};

// The edge across from this one: a ship leaving through the right edge arrives through the left.
Edge Opposite(Edge edge);

}  // namespace devserver
