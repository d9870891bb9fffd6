#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataGuildIslandTowers;
struct DataGuilds;
struct DataMaps;

}  // namespace network

#define TDR_DATAGUILDISLANDS_FIELDS(F) \
    F(std::int32_t, id) \
    F(std::int64_t, createdAt) \
    F(std::int32_t, guildId) \
    F(std::int32_t, mapId) \
    F(Nested<DataMaps>, Map) \
    F(Nested<DataGuilds>, Guild) \
    F(List<DataGuildIslandTowers>, GuildIslandTowers)

namespace network {
TDR_RECORD_STRUCT(DataGuildIslands, TDR_DATAGUILDISLANDS_FIELDS)
}  // namespace network
