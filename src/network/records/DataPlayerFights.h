#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataPlayers;

}  // namespace network

#define TDR_DATAPLAYERFIGHTS_FIELDS(F) \
    F(std::int64_t, id) \
    F(Text, createdAt) \
    F(std::int32_t, playerId) \
    F(std::int32_t, targetId) \
    F(Text, mapInfo) \
    F(std::int32_t, pvpPoints) \
    F(Nested<DataPlayers>, Player) \
    F(Nested<DataPlayers>, Target)

namespace network {
TDR_RECORD_STRUCT(DataPlayerFights, TDR_DATAPLAYERFIGHTS_FIELDS)
}  // namespace network
