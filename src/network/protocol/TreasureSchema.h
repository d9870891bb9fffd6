#pragma once
#include <string_view>

#include "engine/Math.h"
#include "network/protocol/SchemaField.h"

// The synced fields (member, wire index, wire type) in declaration order, which is ascending index order: add
// bodies carry every field in this order.
#define TDR_TREASURE_SCHEMA_FIELDS(F, Record) \
    F(Record, id, 1, "text")           \
    F(Record, position, 2, "vector_2") \
    F(Record, skinName, 3, "text")

namespace network {

// The synced record of one treasure.
struct TreasureSchema {
    static constexpr std::string_view kSchemaName = "TreasureSchema";
    static const SchemaTable<TreasureSchema>& Schema();
    TDR_SYNC_FIELD_VISITOR(TreasureSchema, TDR_TREASURE_SCHEMA_FIELDS)

    SyncText id;
    engine::Vec2 position;
    SyncText skinName;

    bool operator==(const TreasureSchema&) const = default;
};

}  // namespace network
