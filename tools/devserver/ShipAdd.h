#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/PacketEncoder.h"

namespace devserver {

// A text to 64-bit integer dictionary of the ship record ("items", "countdowns", "countdownLasts"), in the
// order it is written.
using Counts = std::vector<std::pair<std::string, std::int64_t>>;
std::int64_t CountOf(const Counts& counts, std::string_view key);  // 0 when missing
void SetCount(Counts& counts, std::string_view key, std::int64_t value);

// A text to text dictionary of the ship record ("quests": label to progress; "notifications": id to text), in
// the order it is written.
using Texts = std::vector<std::pair<std::string, std::string>>;
void SetText(Texts& texts, std::string_view key, std::string value);

// One entry of the ship record's "enemies": a ship fighting this one and when it last hit (Unix seconds).
struct Enemy {
    std::string id;
    std::uint32_t lastAttackAt = 0;
};

// The fields of one ship add record that the local server and its tests vary; the rest take the values of
// a freshly spawned ship.
struct ShipAdd {
    std::string id;
    std::string entityType = "player";
    std::string username;
    std::string guildTag;
    std::string skinName = "sloop";
    std::string damagedEffectName;
    std::string destroyedEffectName;
    std::uint8_t level = 1;
    std::uint8_t mapId = 1;
    std::uint32_t hp = 1000;
    std::uint32_t maxHp = 1000;
    float speed = 1.0f;
    float x = 0, y = 0;
    float directionX = 0, directionY = 1;
    bool isHeavyDamaged = false;
    std::uint8_t enabledSpecials = 0;
    std::vector<std::pair<float, float>> path;
    std::uint64_t lastAssaultedAt = 0;
    std::string targetId;
    std::string selectedCannonballItem = "cannonball_1";
    std::string selectedHarpoonItem = "harpoon_1";
    std::uint64_t gold = 1500;
    std::uint32_t pearls = 20;
    std::uint32_t maxXp = 100;
    std::uint32_t levelXp = 0;
    std::uint64_t loggingOutTime = 0;
    std::uint16_t tagMask = 0;
    bool isRepairing = false;
    bool isAttacking = false;
    std::vector<Enemy> enemies;
    Counts items;
    Counts countdowns;
    Counts countdownLasts;
    Texts notifications;
    Texts quests;
};

// Writes the add record: every field in index order, each after the index byte the reader skips.
void WriteShipAdd(PacketEncoder& e, const ShipAdd& ship);
// The dictionary values as the record's fields hold them (u16 byte count, then one entry each).
void WriteCounts(PacketEncoder& e, const Counts& counts);
void WriteEnemies(PacketEncoder& e, const std::vector<Enemy>& enemies);
void WriteTexts(PacketEncoder& e, const Texts& texts);
// The notification records: each text is field 1 of its record.
void WriteNotifications(PacketEncoder& e, const Texts& notifications);

}  // namespace devserver
