#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataDesigns;
struct DataPlayers;

}  // namespace network

#define TDR_DATAPLAYERDESIGNS_FIELDS(F) \
    F(std::int64_t, createdAt) \
    F(std::int32_t, playerId) \
    F(Text, designId) \
    F(Nested<DataPlayers>, Player) \
    F(Nested<DataDesigns>, Design)

namespace network {
TDR_RECORD_STRUCT(DataPlayerDesigns, TDR_DATAPLAYERDESIGNS_FIELDS)
}  // namespace network
