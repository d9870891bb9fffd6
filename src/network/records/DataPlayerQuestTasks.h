#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataPlayerQuests;
struct DataPlayers;
struct DataQuestTasks;

}  // namespace network

#define TDR_DATAPLAYERQUESTTASKS_FIELDS(F) \
    F(std::int32_t, playerId) \
    F(Text, playerQuestId) \
    F(std::int32_t, questId) \
    F(std::int32_t, questTaskId) \
    F(float, count) \
    F(Nested<DataQuestTasks>, QuestTask) \
    F(Nested<DataPlayers>, Player) \
    F(Nested<DataPlayerQuests>, PlayerQuest)

namespace network {
TDR_RECORD_STRUCT(DataPlayerQuestTasks, TDR_DATAPLAYERQUESTTASKS_FIELDS)
}  // namespace network
