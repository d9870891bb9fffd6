#pragma once
#include <string_view>

#include "engine/Math.h"
#include "network/protocol/SchemaField.h"

namespace network {

// The synced record of one treasure.
struct TreasureSchema {
    static constexpr std::string_view kSchemaName = "TreasureSchema";
    static const SchemaTable<TreasureSchema>& Schema();

    SyncText id;
    engine::Vec2 position;
    SyncText skinName;

    bool operator==(const TreasureSchema&) const = default;
};

}  // namespace network
