#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataMaps;
struct DataPlayers;

}  // namespace network

#define TDR_DATAPLAYERBONUSMAPS_FIELDS(F) \
    F(std::int64_t, id) \
    F(std::int32_t, playerId) \
    F(std::int32_t, mapId) \
    F(Text, createdAt) \
    F(Text, updatedAt) \
    F(Text, pieces) \
    F(bool, completed) \
    F(float, maxPieces) \
    F(Nested<DataPlayers>, Player) \
    F(Nested<DataMaps>, Map)

namespace network {
TDR_RECORD_STRUCT(DataPlayerBonusMaps, TDR_DATAPLAYERBONUSMAPS_FIELDS)
}  // namespace network
