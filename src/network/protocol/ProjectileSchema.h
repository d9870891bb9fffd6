#pragma once
#include <cstdint>
#include <string_view>

#include "engine/Math.h"
#include "network/protocol/SchemaField.h"

namespace network {

// The synced record of one projectile.
struct ProjectileSchema {
    static constexpr std::string_view kSchemaName = "ProjectileSchema";
    static const SchemaTable<ProjectileSchema>& Schema();

    SyncText id;
    SyncText ownerId;
    SyncText targetId;
    SyncText skinName;
    SyncText soundName;
    SyncText beforeEffectName;
    SyncText afterEffectName;
    SyncText trajectoryEffectName;
    float speed = 0;
    std::int32_t damage = 0;
    engine::Vec2 position;
    std::uint8_t damageBoost = 0;
    bool isFinished = false;

    bool operator==(const ProjectileSchema&) const = default;
};

}  // namespace network
