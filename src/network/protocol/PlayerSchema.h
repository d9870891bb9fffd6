#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "network/protocol/MapEnemySchema.h"
#include "network/protocol/MapNotificationSchema.h"
#include "network/protocol/SchemaField.h"

namespace network {

// The synced record of one ship, player or non-player.
struct PlayerSchema {
    static constexpr std::string_view kSchemaName = "PlayerSchema";
    static const SchemaTable<PlayerSchema>& Schema();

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
