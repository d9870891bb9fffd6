#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/Point.h"
#include "devserver/ShipAdd.h"
#include "devserver/ShipDesign.h"

namespace devserver {

// Wire indices of the ship record's fields that the world adds, patches or removes with.
enum ShipField : std::uint8_t {
    kUsername = 3,
    kGuildTag = 4,
    kSkinName = 5,
    kLevel = 8,
    kHp = 10,
    kMaxHp = 11,
    kSpeed = 12,
    kPosition = 13,
    kPositionDirection = 14,
    kIsHeavyDamaged = 15,
    kEnabledSpecials = 16,
    kCalculatedGridPath = 17,
    kLastAssaultedAt = 18,
    kTargetId = 19,
    kSelectedCannonballItem = 20,
    kSelectedHarpoonItem = 21,
    kGold = 22,
    kPearls = 23,
    kMaxXp = 24,
    kLevelXp = 25,
    kLoggingOutTime = 26,
    kIsRepairing = 29,
    kIsAttacking = 30,
    kEnemies = 31,
    kItems = 32,
    kNotifications = 33,
    kQuests = 34,
    kCountdowns = 35,
    kCountdownLasts = 36,
};

// Bits of enabledSpecials and tagMask the world uses.
constexpr std::uint8_t kSpecialGunpowderBarrel = 1;
constexpr std::uint8_t kSpecialArmorPlate = 2;
constexpr std::uint16_t kTagRipple = 4;

// One ship as the world keeps it: the synced record's fields, then what only the server knows.
struct WorldShip {
    std::string id;
    std::string entityType = "npc";
    std::string username;
    std::string guildTag;
    std::string skinName = "sloop";
    std::uint8_t level = 1;
    int mapId = 1;
    std::uint32_t hp = 0, maxHp = 0;
    float speed = 0;
    Point position, direction{0, 1};
    std::vector<Point> path;  // the route being sailed, from pathIndex on
    std::size_t pathIndex = 0;
    std::string targetId;
    bool isAttacking = false, isRepairing = false, isHeavyDamaged = false;
    std::uint8_t enabledSpecials = 0;
    std::uint16_t tagMask = 0;
    std::string selectedCannonballItem = "cannonball_1", selectedHarpoonItem = "harpoon_1";
    std::uint64_t gold = 0;
    std::uint32_t pearls = 0;
    std::uint32_t levelXp = 0, maxXp = 100;
    std::uint64_t lastAssaultedAt = 0;
    std::uint64_t loggingOutTime = 0;
    Counts items, countdowns, countdownLasts;
    std::vector<Enemy> enemies;
    Texts notifications, quests;

    const ShipDesign* design = &ShipDesign::Of("sloop");
    bool isPlayer = false;
    bool immortal = false;   // a sparring ship of a load run: hits show, its HP stays
    bool wanders = false;    // a sparring ship: sails to one random point after another
    bool destroyed = false;  // sunk or boarded: off the map until it respawns
    bool loggedOut = false;  // the player left; back with the next connection
    double destroyedAt = 0, respawnAt = 0;
    Point home;
    std::vector<Point> patrol;
    std::size_t patrolIndex = 0;
    double cannonReadyAt = 0, harpoonReadyAt = 0, nextRepairAt = 0;
    double logoutEndsAt = -1;  // below 0: no logout pending
    double lastPositionPatchAt = 0;
    std::vector<double> notificationEndsAt;  // one a notification, in their order

    bool Present() const { return !destroyed && !loggedOut; }
    bool Sailing() const { return pathIndex < path.size(); }
    std::vector<std::pair<float, float>> RemainingPath() const;
    double& ReadyAt(const Gun& gun) { return &gun == &Gun::kCannon ? cannonReadyAt : harpoonReadyAt; }
    std::string& SelectedItem(const Gun& gun) {
        return &gun == &Gun::kCannon ? selectedCannonballItem : selectedHarpoonItem;
    }

    // The add record of the ship as it is now.
    ShipAdd ToAdd() const;
    // One field as it is now, after its index byte (the fields of ShipField).
    void WriteField(PacketEncoder& e, std::uint8_t index) const;
};

}  // namespace devserver
