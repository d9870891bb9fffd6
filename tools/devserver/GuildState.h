#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

// One member of a guild: the player or one of the other players of world/guild.json.
struct GuildMember {
    int playerId = 0;
    std::string role;             // "captain", "mate" or "sailor"
    std::int64_t joinedAt = 0;    // Unix ms
    double joinsAt = -1;          // an invitation not yet taken: the world time it is; below 0: a member
    bool Pending() const { return joinsAt >= 0; }
};

// One tower slot of a guild island.
struct GuildTower {
    int slotId = 0;
    int level = 0;               // 0: nothing built there
    std::int64_t hp = 0;
    double finishesAt = -1;      // the world time the next level is built; below 0: nothing under way
    std::int64_t finishesAtMs = 0;
    std::string Id(int islandId) const { return "t-" + std::to_string(islandId) + "-" + std::to_string(slotId); }
};

struct GuildIsland {
    int id = 0;
    int mapId = 0;
    std::int64_t createdAt = 0;
    std::string bonus;  // what holding it gives the guild, as the bonuses list says it
    std::vector<GuildTower> towers;
};

struct Guild {
    int id = 0;
    std::string name, tag;
    std::string tribute = "0";  // the percentage as it was set, "." for its decimal point
    std::int64_t createdAt = 0;
    std::int64_t gold = 0;
    std::vector<GuildMember> members;
    std::vector<GuildIsland> islands;
    std::vector<std::pair<std::int64_t, std::string>> logs;  // Unix ms and message, oldest first

    GuildMember* Member(int playerId);
    const GuildMember* Member(int playerId) const;
    int ActiveCount() const;
};

// The guilds of the local world and what they are made of: world/guild.json.
struct GuildState {
    std::map<int, nlohmann::json> players;  // the other players, by id: username, level, xp, mapId, lastOnlineAt
    std::map<int, Guild> guilds;
    std::vector<int> invites;               // the guilds that invite the player, in their order
    // The tower of each level from 1: {"level", "designId", "Design": {"id", "name", "baseMaxHp"}, "gold",
    // "buildSeconds"}.
    nlohmann::json towerDesigns = nlohmann::json::array();
    std::int64_t createFee = 0;
    std::int64_t repairGold = 0;
    int maxMembers = 20;
    double joinSeconds = 3;  // how long an invited player takes to join
    int nextGuildId = 1;

    const nlohmann::json* Design(int level) const;
};

}  // namespace devserver
