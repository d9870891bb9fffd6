#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataGuildIslandTowers;
struct DataGuildIslands;
struct DataGuildLogs;
struct DataGuildMembers;
struct DataMaps;
struct DataPlayers;

}  // namespace network

#define TDR_DATAGUILDS_FIELDS(F) \
    F(std::int32_t, id) \
    F(std::int64_t, createdAt) \
    F(Text, name) \
    F(Text, tag) \
    F(float, membersCount) \
    F(float, maxMembersCount) \
    F(std::int64_t, gold) \
    F(std::int64_t, pearls) \
    F(Decimal, tribute) \
    F(List<DataGuildMembers>, GuildMembers) \
    F(List<DataPlayers>, Players) \
    F(List<DataMaps>, Maps) \
    F(List<DataGuildLogs>, GuildLogs) \
    F(List<DataGuildIslandTowers>, GuildIslandTowers) \
    F(List<DataGuildIslands>, GuildIslands)

namespace network {
TDR_RECORD_STRUCT(DataGuilds, TDR_DATAGUILDS_FIELDS)
}  // namespace network
