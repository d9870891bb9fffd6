#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataDesigns;
struct DataPlayerQuests;
struct DataQuestTasks;

}  // namespace network

#define TDR_DATAQUESTS_FIELDS(F) \
    F(std::int32_t, id) \
    F(Text, title) \
    F(Text, description) \
    F(float, level) \
    F(std::int32_t, xp) \
    F(std::int32_t, gold) \
    F(std::int32_t, pearls) \
    F(Text, designId) \
    F(bool, isDailyQuest) \
    F(Nested<DataDesigns>, Design) \
    F(List<DataQuestTasks>, QuestTasks) \
    F(List<DataPlayerQuests>, PlayerQuests)

namespace network {
TDR_RECORD_STRUCT(DataQuests, TDR_DATAQUESTS_FIELDS)
}  // namespace network
