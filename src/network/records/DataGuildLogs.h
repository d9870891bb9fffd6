#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataGuilds;

}  // namespace network

#define TDR_DATAGUILDLOGS_FIELDS(F) \
    F(std::int64_t, createdAt) \
    F(std::int32_t, guildId) \
    F(Text, message) \
    F(Nested<DataGuilds>, Guild)

namespace network {
TDR_RECORD_STRUCT(DataGuildLogs, TDR_DATAGUILDLOGS_FIELDS)
}  // namespace network
