#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataDesigns;
struct DataPlayerQuestTasks;
struct DataQuests;

}  // namespace network

#define TDR_DATAQUESTTASKS_FIELDS(F) \
    F(std::int32_t, id) \
    F(std::int32_t, questId) \
    F(Text, designId) \
    F(float, requiredCount) \
    F(Text, cords) \
    F(bool, assault) \
    F(bool, treasure) \
    F(Text, description) \
    F(Nested<DataDesigns>, Design) \
    F(Nested<DataQuests>, Quest) \
    F(List<DataPlayerQuestTasks>, PlayerQuestTasks)

namespace network {
TDR_RECORD_STRUCT(DataQuestTasks, TDR_DATAQUESTTASKS_FIELDS)
}  // namespace network
