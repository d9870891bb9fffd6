#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataPlayers;

}  // namespace network

#define TDR_DATAPLAYERITEMS_FIELDS(F) \
    F(std::int32_t, playerId) \
    F(std::int32_t, cannonball_1) \
    F(std::int32_t, cannonball_2) \
    F(std::int32_t, cannonball_3) \
    F(std::int32_t, cannonball_4) \
    F(std::int32_t, cannonball_5) \
    F(std::int32_t, harpoon_1) \
    F(std::int32_t, harpoon_2) \
    F(std::int32_t, special_1) \
    F(std::int32_t, special_2) \
    F(std::int32_t, special_3) \
    F(std::int32_t, special_4) \
    F(std::int32_t, special_5) \
    F(std::int32_t, special_6) \
    F(std::int32_t, special_7) \
    F(std::int32_t, special_8) \
    F(std::int32_t, special_9) \
    F(std::int32_t, upgrade_1) \
    F(std::int32_t, map_1) \
    F(Nested<DataPlayers>, Player)

namespace network {
TDR_RECORD_STRUCT(DataPlayerItems, TDR_DATAPLAYERITEMS_FIELDS)
}  // namespace network
