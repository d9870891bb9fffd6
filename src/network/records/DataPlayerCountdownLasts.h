#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataPlayers;

}  // namespace network

#define TDR_DATAPLAYERCOUNTDOWNLASTS_FIELDS(F) \
    F(std::int32_t, playerId) \
    F(std::int64_t, cannonGun) \
    F(std::int64_t, harpoonGun) \
    F(std::int64_t, logout) \
    F(std::int64_t, repair) \
    F(std::int64_t, mapChange) \
    F(std::int64_t, special_1) \
    F(std::int64_t, special_5) \
    F(std::int64_t, special_7) \
    F(std::int64_t, special_8) \
    F(std::int64_t, special_9) \
    F(Nested<DataPlayers>, Player)

namespace network {
TDR_RECORD_STRUCT(DataPlayerCountdownLasts, TDR_DATAPLAYERCOUNTDOWNLASTS_FIELDS)
}  // namespace network
