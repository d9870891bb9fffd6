#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

// One scheduled map event of world/map-events.json, its times relative to the world's start.
struct MapEvent {
    nlohmann::json record;          // name, forumLink, active, order, previewAssetPath, ...
    double startsAt = 0;            // world seconds; may be negative (began before the world did)
    double lasts = 0;               // seconds
    double repeatEvery = 0;         // seconds from one start to the next; 0: once
    // The occurrence that has not ended at world time t: its start.
    double StartAt(double t) const;
    bool Running(double t) const;
};

// The skills, the map events and the ranking of the local world.
struct ProgressState {
    // world/skills.json: each category's skills in their order (the client lays the tree out by it).
    std::vector<std::pair<std::string, nlohmann::ordered_json>> categories;
    std::map<std::string, int> levels;  // the player's level of each skill key
    int crystals = 0, usedCrystals = 0;
    std::vector<MapEvent> events;       // world/map-events.json, in its order
    int runningEvents = 0;              // what the ship's mapEventsCount says
    nlohmann::json ranking = nlohmann::json::array();  // world/ranks.json: other players' username, level, xp, pvpPoints

    const nlohmann::ordered_json* Category(const std::string& name) const;
    // The skill with this key in any category, and the category it is in; null when none.
    const nlohmann::ordered_json* Skill(const std::string& key) const;
};

}  // namespace devserver
