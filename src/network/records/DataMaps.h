#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataGuildIslandTowers;
struct DataGuildIslands;
struct DataGuilds;
struct DataItems;
struct DataMapsObjects;
struct DataPlayerBonusMaps;
struct DataPlayers;
struct DataPlayersBonusMapsProgress;

}  // namespace network

#define TDR_DATAMAPS_FIELDS(F) \
    F(std::int32_t, id) \
    F(Text, name) \
    F(float, level) \
    F(float, groupLevel) \
    F(float, groupOrder) \
    F(bool, pvp) \
    F(std::int32_t, guildId) \
    F(std::int32_t, leftMapConnectionId) \
    F(std::int32_t, rightMapConnectionId) \
    F(std::int32_t, topMapConnectionId) \
    F(std::int32_t, bottomMapConnectionId) \
    F(std::int32_t, treasuresLimit) \
    F(std::int32_t, staticNpcsLimit) \
    F(std::int32_t, movingNpcsLimit) \
    F(std::int32_t, playersLimit) \
    F(std::int32_t, treasuresSpawnInterval) \
    F(std::int32_t, staticNpcsSpawnInterval) \
    F(std::int32_t, movingNpcsSpawnInterval) \
    F(Text, gridData) \
    F(std::int32_t, gridSize) \
    F(Text, waterHexColor) \
    F(bool, cpuPaths) \
    F(float, isCustom) \
    F(bool, privateChannel) \
    F(std::int32_t, environmentMask) \
    F(Text, iconAssetPath) \
    F(Text, itemId) \
    F(Nested<DataMaps>, BottomMapConnection) \
    F(Nested<DataGuilds>, Guild) \
    F(Nested<DataItems>, Item) \
    F(Nested<DataMaps>, LeftMapConnection) \
    F(Nested<DataMaps>, TopMapConnection) \
    F(Nested<DataMaps>, RightMapConnection) \
    F(List<DataMapsObjects>, MapsObjects) \
    F(List<DataPlayers>, Players) \
    F(List<DataMaps>, Maps) \
    F(List<DataPlayerBonusMaps>, PlayerBonusMaps) \
    F(List<DataGuildIslandTowers>, GuildIslandTowers) \
    F(List<DataPlayersBonusMapsProgress>, PlayersBonusMapsProgress) \
    F(List<DataGuildIslands>, GuildIslands)

namespace network {
TDR_RECORD_STRUCT(DataMaps, TDR_DATAMAPS_FIELDS)
}  // namespace network
