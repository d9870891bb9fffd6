#pragma once
#include <string_view>

#include "network/protocol/SchemaField.h"

namespace network {

// Value of a ship's notifications dictionary.
struct MapNotificationSchema {
    static constexpr std::string_view kSchemaName = "MapNotificationSchema";
    static const SchemaTable<MapNotificationSchema>& Schema();

    SyncText text;

    bool operator==(const MapNotificationSchema&) const = default;
};

}  // namespace network
