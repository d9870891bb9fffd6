#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "network/protocol/MapEnemySchema.h"
#include "network/protocol/MapNotificationSchema.h"
#include "network/protocol/SchemaField.h"

// The synced fields (member, wire index, wire type) in declaration order, which is ascending index order: add
// bodies carry every field in this order.
#define TDR_PLAYER_SCHEMA_FIELDS(F, Record) \
    F(Record, entityType, 1, "text")              \
    F(Record, id, 2, "text")                      \
    F(Record, username, 3, "text")                \
    F(Record, guildTag, 4, "text")                \
    F(Record, skinName, 5, "text")                \
    F(Record, damagedEffectName, 6, "text")       \
    F(Record, destroyedEffectName, 7, "text")     \
    F(Record, level, 8, "uint_8")                 \
    F(Record, mapId, 9, "uint_8")                 \
    F(Record, hp, 10, "uint_32")                  \
    F(Record, maxHp, 11, "uint_32")               \
    F(Record, speed, 12, "float")                 \
    F(Record, position, 13, "vector_2")           \
    F(Record, positionDirection, 14, "vector_2")  \
    F(Record, isHeavyDamaged, 15, "bool")         \
    F(Record, enabledSpecials, 16, "uint_8")      \
    F(Record, calculatedGridPath, 17, "cords_2")  \
    F(Record, lastAssaultedAt, 18, "uint_64")     \
    F(Record, targetId, 19, "text")               \
    F(Record, selectedCannonballItem, 20, "text") \
    F(Record, selectedHarpoonItem, 21, "text")    \
    F(Record, gold, 22, "uint_64")                \
    F(Record, pearls, 23, "uint_32")              \
    F(Record, maxXp, 24, "uint_32")               \
    F(Record, levelXp, 25, "uint_32")             \
    F(Record, loggingOutTime, 26, "uint_64")      \
    F(Record, tagMask, 27, "uint_16")             \
    F(Record, decksCount, 28, "uint_8")           \
    F(Record, isRepairing, 29, "bool")            \
    F(Record, isAttacking, 30, "bool")            \
    F(Record, enemies, 31, "dictionary")          \
    F(Record, items, 32, "dictionary")            \
    F(Record, notifications, 33, "dictionary")    \
    F(Record, quests, 34, "dictionary")           \
    F(Record, countdowns, 35, "dictionary")       \
    F(Record, countdownLasts, 36, "dictionary")   \
    F(Record, mapEventsCount, 37, "uint_8")       \
    F(Record, pvpPoints, 38, "uint_32")

namespace network {

// The synced record of one ship, player or non-player.
struct PlayerSchema {
    static constexpr std::string_view kSchemaName = "PlayerSchema";
    static const SchemaTable<PlayerSchema>& Schema();
    TDR_SYNC_FIELD_VISITOR(PlayerSchema, TDR_PLAYER_SCHEMA_FIELDS)
    // The fields the server patches for many ships in one message: every sailing ship's position and heading,
    // and a ship's hp in a fight. The patch reader reads runs of entries made of these alone in one loop.
    static constexpr std::array<std::uint8_t, 3> BulkPatchFields() {
        return {IndexOf("position"), IndexOf("positionDirection"), IndexOf("hp")};
    }

    SyncText entityType;
    SyncText id;
    SyncText username;
    SyncText guildTag;
    SyncText skinName;
    SyncText damagedEffectName;
    SyncText destroyedEffectName;
    std::uint8_t level = 0;
    std::uint8_t mapId = 0;
    std::uint32_t hp = 0;
    std::uint32_t maxHp = 0;
    float speed = 0;
    engine::Vec2 position;
    engine::Vec2 positionDirection;
    bool isHeavyDamaged = false;
    std::uint8_t enabledSpecials = 0;
    std::optional<SyncPath> calculatedGridPath;
    std::uint64_t lastAssaultedAt = 0;
    SyncText targetId;
    SyncText selectedCannonballItem;
    SyncText selectedHarpoonItem;
    std::uint64_t gold = 0;
    std::uint32_t pearls = 0;
    std::uint32_t maxXp = 0;
    std::uint32_t levelXp = 0;
    std::uint64_t loggingOutTime = 0;
    std::uint32_t tagMask = 0;
    std::uint8_t decksCount = 0;
    bool isRepairing = false;
    bool isAttacking = false;
    SyncDictionary<std::string, MapEnemySchema> enemies;
    SyncDictionary<std::string, std::int64_t> items;
    SyncDictionary<std::string, MapNotificationSchema> notifications;
    SyncDictionary<std::string, std::string> quests;
    SyncDictionary<std::string, std::int64_t> countdowns;
    SyncDictionary<std::string, std::int64_t> countdownLasts;
    std::uint8_t mapEventsCount = 0;
    std::uint32_t pvpPoints = 0;

    bool operator==(const PlayerSchema&) const = default;
};

}  // namespace network
