#pragma once
#include <cstdint>
#include <string_view>

#include "engine/Math.h"
#include "network/protocol/SchemaField.h"

// The synced fields (member, wire index, wire type) in declaration order, which is ascending index order: add
// bodies carry every field in this order.
#define TDR_PROJECTILE_SCHEMA_FIELDS(F, Record) \
    F(Record, id, 1, "text")                   \
    F(Record, ownerId, 2, "text")              \
    F(Record, targetId, 3, "text")             \
    F(Record, skinName, 4, "text")             \
    F(Record, soundName, 5, "text")            \
    F(Record, beforeEffectName, 6, "text")     \
    F(Record, afterEffectName, 7, "text")      \
    F(Record, trajectoryEffectName, 8, "text") \
    F(Record, speed, 9, "float")               \
    F(Record, damage, 10, "int_32")            \
    F(Record, position, 11, "vector_2")        \
    F(Record, damageBoost, 12, "uint_8")       \
    F(Record, isFinished, 13, "bool")

namespace network {

// The synced record of one projectile.
struct ProjectileSchema {
    static constexpr std::string_view kSchemaName = "ProjectileSchema";
    static const SchemaTable<ProjectileSchema>& Schema();
    TDR_SYNC_FIELD_VISITOR(ProjectileSchema, TDR_PROJECTILE_SCHEMA_FIELDS)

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
