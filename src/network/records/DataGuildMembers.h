#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataGuilds;
struct DataPlayers;

}  // namespace network

#define TDR_DATAGUILDMEMBERS_FIELDS(F) \
    F(std::int32_t, id) \
    F(std::int64_t, createdAt) \
    F(std::int32_t, guildId) \
    F(std::int32_t, playerId) \
    F(Text, state) \
    F(Text, role) \
    F(Nested<DataPlayers>, Player) \
    F(Nested<DataGuilds>, Guild)

namespace network {
TDR_RECORD_STRUCT(DataGuildMembers, TDR_DATAGUILDMEMBERS_FIELDS)
}  // namespace network
