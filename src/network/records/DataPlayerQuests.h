#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataPlayerQuestTasks;
struct DataPlayers;
struct DataQuests;

}  // namespace network

#define TDR_DATAPLAYERQUESTS_FIELDS(F) \
    F(Text, id) \
    F(std::int64_t, createdAt) \
    F(std::int32_t, playerId) \
    F(std::int32_t, questId) \
    F(bool, done) \
    F(Nested<DataPlayers>, Player) \
    F(Nested<DataQuests>, Quest) \
    F(List<DataPlayerQuestTasks>, PlayerQuestTasks)

namespace network {
TDR_RECORD_STRUCT(DataPlayerQuests, TDR_DATAPLAYERQUESTS_FIELDS)
}  // namespace network
