#pragma once
#include <cstdint>
#include <string_view>

#include "network/protocol/SchemaField.h"

namespace network {

// Value of a ship's enemies dictionary: one ship fighting it.
struct MapEnemySchema {
    static constexpr std::string_view kSchemaName = "MapEnemySchema";
    static const SchemaTable<MapEnemySchema>& Schema();

    std::uint32_t lastAttackAt = 0;

    bool operator==(const MapEnemySchema&) const = default;
};

}  // namespace network
