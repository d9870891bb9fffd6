#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataDesigns;

}  // namespace network

#define TDR_DATAGUILDISLANDTOWERDESIGNS_FIELDS(F) \
    F(std::int32_t, level) \
    F(Text, designId) \
    F(Nested<DataDesigns>, Design)

namespace network {
TDR_RECORD_STRUCT(DataGuildIslandTowerDesigns, TDR_DATAGUILDISLANDTOWERDESIGNS_FIELDS)
}  // namespace network
