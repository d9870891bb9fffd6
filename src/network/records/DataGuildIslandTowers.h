#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataDesigns;
struct DataGuildIslands;
struct DataGuilds;
struct DataMaps;

}  // namespace network

#define TDR_DATAGUILDISLANDTOWERS_FIELDS(F) \
    F(Text, id) \
    F(std::int64_t, createdAt) \
    F(std::int64_t, upgradeFinishAt) \
    F(std::int32_t, mapId) \
    F(std::int32_t, guildId) \
    F(std::int32_t, islandId) \
    F(std::int32_t, hp) \
    F(float, level) \
    F(Text, designId) \
    F(float, slotId) \
    F(Nested<DataGuildIslands>, Island) \
    F(Nested<DataDesigns>, Design) \
    F(Nested<DataMaps>, Map) \
    F(Nested<DataGuilds>, Guild)

namespace network {
TDR_RECORD_STRUCT(DataGuildIslandTowers, TDR_DATAGUILDISLANDTOWERS_FIELDS)
}  // namespace network
