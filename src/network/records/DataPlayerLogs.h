#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataPlayers;

}  // namespace network

#define TDR_DATAPLAYERLOGS_FIELDS(F) \
    F(Text, createdAt) \
    F(std::int32_t, playerId) \
    F(Text, type) \
    F(Text, value) \
    F(Nested<DataPlayers>, Player)

namespace network {
TDR_RECORD_STRUCT(DataPlayerLogs, TDR_DATAPLAYERLOGS_FIELDS)
}  // namespace network
