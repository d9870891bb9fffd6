#include "devserver/SeaMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace devserver {

using nlohmann::json;

namespace {

constexpr int kMaxSide = 64;  // a position on the wire spans at most ±32.767 units

Point ReadPoint(const json& v, const char* what) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw std::runtime_error(std::string(what) + " is not an [x, y] pair");
    return {v[0].get<float>(), v[1].get<float>()};
}

// The island placeholders are rounded squares: half side `size`, corners rounded by half that.
bool OnIsland(Point p, Point centre, float size) {
    float half = size + SeaMap::kShoreMargin;
    float corner = size * 0.5f;
    float dx = std::max(std::abs(p.x - centre.x) - (half - corner), 0.0f);
    float dy = std::max(std::abs(p.y - centre.y) - (half - corner), 0.0f);
    return dx * dx + dy * dy <= corner * corner;
}

const char* ConnectionKey(Edge edge) {
    switch (edge) {
        case Edge::Left: return "leftMapConnectionId";
        case Edge::Right: return "rightMapConnectionId";
        case Edge::Top: return "topMapConnectionId";
        case Edge::Bottom: return "bottomMapConnectionId";
    }
    return "";
}

}  // namespace

std::string MapQuest::RowCode(int row) {
    return {static_cast<char>('A' + row / 26), static_cast<char>('A' + row % 26)};
}

Edge Opposite(Edge edge) {
    switch (edge) {
        case Edge::Left: return Edge::Right;
        case Edge::Right: return Edge::Left;
        case Edge::Top: return Edge::Bottom;
        case Edge::Bottom: return Edge::Top;
    }
    return edge;
}

SeaMap SeaMap::FromFixture(const json& entry) {
    if (!entry.is_object() || !entry.contains("map") || !entry["map"].is_object())
        throw std::runtime_error("a world map needs a \"map\" record");
    SeaMap m;
    m.record = entry["map"];
    m.id = m.record.value("id", 0);
    m.name = m.record.value("name", "");
    m.level = m.record.value("level", 1);
    m.side = m.record.value("gridSize", 0);
    if (m.id <= 0 || m.side <= 0 || m.side > kMaxSide)
        throw std::runtime_error("map " + std::to_string(m.id) + ": id and gridSize (1 to 64) are needed");
    m.cells = m.side * 4;
    if (m.record.contains("gridData") && m.record["gridData"].is_string())
        m.ReadGrid(m.record["gridData"].get<std::string>());
    else
        m.BuildGridFromIslands();

    m.spawn = entry.contains("spawn") ? ReadPoint(entry["spawn"], "spawn") : Point{};
    for (const auto& t : entry.value("treasures", json::array())) m.treasureSpots.push_back(ReadPoint(t, "treasure"));
    for (const auto& n : entry.value("npcs", json::array())) {
        NpcSpawn npc;
        npc.id = n.value("id", "");
        npc.username = n.value("username", "");
        npc.skinName = n.value("skinName", "sloop");
        npc.level = static_cast<std::uint8_t>(std::clamp(n.value("level", 1), 1, 255));
        for (const auto& p : n.value("patrol", json::array())) npc.patrol.push_back(ReadPoint(p, "patrol point"));
        npc.at = !npc.patrol.empty() ? npc.patrol.front() : ReadPoint(n.value("at", json()), "npc position");
        if (npc.id.empty() || npc.id.size() > 8) throw std::runtime_error("an npc id has 1 to 8 characters");
        m.npcs.push_back(std::move(npc));
    }
    for (const auto& q : entry.value("quests", json::array())) {
        MapQuest quest;
        if (q.contains("sinks")) {
            quest.key = q.value("label", "");
            quest.sinks = q.value("sinks", 0);
            if (quest.key.empty() || quest.sinks <= 0)
                throw std::runtime_error("map " + std::to_string(m.id) + ": a sinking quest needs a label and sinks");
        } else {
            int column = q.value("column", -1), row = q.value("row", -1);
            if (column < 0 || row < 0 || column >= m.side || row >= m.side)
                throw std::runtime_error("map " + std::to_string(m.id) + ": a quest cell lies off the map");
            quest.key = "[" + std::to_string(column) + " " + MapQuest::RowCode(row) + "]";
            quest.corner = {static_cast<float>(column) - m.side / 2.0f, m.side / 2.0f - static_cast<float>(row)};
        }
        m.quests.push_back(std::move(quest));
    }
    auto mustBeFree = [&](Point p, const std::string& what) {
        if (!m.Walkable(m.CellOf(p)))
            throw std::runtime_error("map " + std::to_string(m.id) + ": " + what + " is not on free sea");
    };
    mustBeFree(m.spawn, "the spawn point");
    for (Point p : m.treasureSpots) mustBeFree(p, "a treasure spot");
    for (const auto& q : m.quests)
        if (!q.sinks) mustBeFree(q.corner, "quest cell " + q.key);
    for (const auto& n : m.npcs) {
        mustBeFree(n.at, "npc " + n.id);
        for (Point p : n.patrol) mustBeFree(p, "a patrol point of npc " + n.id);
    }
    return m;
}

void SeaMap::BuildGridFromIslands() {
    grid.assign(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells), 0);
    for (const auto& o : record.value("MapsObjects", json::array())) {
        Point centre{o.value("x", 0.0f), o.value("y", 0.0f)};
        float size = o.value("size", 1.0f);
        for (int r = 0; r < cells; ++r)
            for (int c = 0; c < cells; ++c)
                if (OnIsland(CenterOf({c, r}), centre, size)) grid[static_cast<std::size_t>(r * cells + c)] = 1;
    }
    std::string text;
    text.reserve(grid.size() + static_cast<std::size_t>(cells));
    for (int r = 0; r < cells; ++r) {
        if (r) text += ',';
        for (int c = 0; c < cells; ++c) text += grid[static_cast<std::size_t>(r * cells + c)] ? '1' : '0';
    }
    record["gridData"] = std::move(text);
}

void SeaMap::ReadGrid(const std::string& text) {
    grid.assign(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells), 1);
    int r = 0, c = 0;
    for (char ch : text) {
        if (ch == ',') {
            ++r;
            c = 0;
            continue;
        }
        // the client reads "1" as blocked and anything else as free
        if (r < cells && c < cells) grid[static_cast<std::size_t>(r * cells + c)] = ch == '1' ? 1 : 0;
        ++c;
    }
}

int SeaMap::RecordInt(const char* key) const {
    auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int>() : 0;
}

Cell SeaMap::CellOf(Point p) const {
    float half = Side() / 2;
    return {static_cast<int>(std::nearbyint((p.x + half) / kCell)), static_cast<int>(std::nearbyint((p.y + half) / kCell))};
}

Point SeaMap::CenterOf(Cell cell) const {
    float half = Side() / 2;
    return {static_cast<float>(cell.c) * kCell - half, static_cast<float>(cell.r) * kCell - half};
}

bool SeaMap::Inside(Cell cell) const { return cell.c >= 0 && cell.r >= 0 && cell.c < cells && cell.r < cells; }

Cell SeaMap::Clamp(Cell cell) const { return {std::clamp(cell.c, 0, cells - 1), std::clamp(cell.r, 0, cells - 1)}; }

bool SeaMap::Walkable(Cell cell) const {
    return Inside(cell) && grid[static_cast<std::size_t>(cell.r * cells + cell.c)] == 0;
}

Point SeaMap::NearestFree(Point p) const {
    Cell start = Clamp(CellOf(p));
    if (Walkable(start)) return CenterOf(start);
    // rings of growing radius; the first free cell by distance within the ring wins
    for (int radius = 1; radius < cells; ++radius) {
        std::optional<Cell> best;
        float bestDistance = std::numeric_limits<float>::max();
        for (int dr = -radius; dr <= radius; ++dr)
            for (int dc = -radius; dc <= radius; ++dc) {
                if (std::max(std::abs(dr), std::abs(dc)) != radius) continue;
                Cell cell{start.c + dc, start.r + dr};
                if (!Walkable(cell)) continue;
                float d = CenterOf(cell).DistanceTo(p);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = cell;
                }
            }
        if (best) return CenterOf(*best);
    }
    return p;
}

std::optional<std::pair<Edge, int>> SeaMap::ExitAt(Point p, float zone) const {
    float half = Side() / 2;
    const std::pair<Edge, bool> edges[] = {{Edge::Left, p.x <= -half + zone},
                                           {Edge::Right, p.x >= half - zone},
                                           {Edge::Bottom, p.y <= -half + zone},
                                           {Edge::Top, p.y >= half - zone}};
    for (const auto& [edge, inZone] : edges) {
        if (!inZone) continue;
        int target = RecordInt(ConnectionKey(edge));
        if (target > 0) return std::make_pair(edge, target);
    }
    return std::nullopt;
}

Point SeaMap::EntryThrough(Edge through, Point p, float zone) const {
    float half = Side() / 2;
    float inset = half - zone - 2 * kCell;  // outside the zone, so the ship does not stand on a way out at once
    float along = 0;
    Point at;
    switch (through) {
        case Edge::Left:
        case Edge::Right:
            along = std::clamp(p.y, -inset, inset);
            at = {through == Edge::Left ? -inset : inset, along};
            break;
        case Edge::Top:
        case Edge::Bottom:
            along = std::clamp(p.x, -inset, inset);
            at = {along, through == Edge::Bottom ? -inset : inset};
            break;
    }
    return NearestFree(at);
}

}  // namespace devserver
