#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataMaps;
struct DataPlayers;

}  // namespace network

#define TDR_DATAPLAYERSBONUSMAPSPROGRESS_FIELDS(F) \
    F(std::int64_t, id) \
    F(std::int32_t, playerId) \
    F(std::int32_t, mapId) \
    F(Text, createdAt) \
    F(Text, updatedAt) \
    F(Text, wave) \
    F(Nested<DataMaps>, Map) \
    F(Nested<DataPlayers>, Player)

namespace network {
TDR_RECORD_STRUCT(DataPlayersBonusMapsProgress, TDR_DATAPLAYERSBONUSMAPSPROGRESS_FIELDS)
}  // namespace network
