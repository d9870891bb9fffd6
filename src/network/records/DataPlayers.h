#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataDesigns;
struct DataGuildMembers;
struct DataGuilds;
struct DataMaps;
struct DataPlayerBonusMaps;
struct DataPlayerCountdownLasts;
struct DataPlayerDesigns;
struct DataPlayerFights;
struct DataPlayerItems;
struct DataPlayerLogs;
struct DataPlayerQuestTasks;
struct DataPlayerQuests;
struct DataPlayerSkills;
struct DataPlayersBonusMapsProgress;

}  // namespace network

// The account record of the signed-in player ("/me"). The reply's password field is not kept.
#define TDR_DATAPLAYERS_FIELDS(F) \
    F(std::int32_t, id) \
    F(std::int64_t, createdAt) \
    F(Text, username) \
    F(Text, designId) \
    F(Text, lastOnlineAt) \
    F(std::int64_t, lastAssaultedAt) \
    F(std::int32_t, enabledSpecials) \
    F(bool, isRepairing) \
    F(std::int32_t, previousMapId) \
    F(std::int32_t, mapId) \
    F(std::int64_t, gold) \
    F(std::int32_t, pearls) \
    F(std::int32_t, pvpPoints) \
    F(float, x) \
    F(float, y) \
    F(float, dirX) \
    F(float, dirY) \
    F(std::int64_t, hp) \
    F(std::int64_t, xp) \
    F(std::int32_t, level) \
    F(Text, selectedCannonballItem) \
    F(Text, selectedHarpoonItem) \
    F(Text, role) \
    F(std::int32_t, guildId) \
    F(Text, mutedReason) \
    F(Text, mutedUntil) \
    F(std::int32_t, phpbbId) \
    F(Text, email) \
    F(Text, settings) \
    F(Text, customSlotsJson) \
    F(bool, starterPackPurchased) \
    F(Text, marketingSource) \
    F(bool, lifecycleMarketingPearlsClaimed) \
    F(Text, registrationIp) \
    F(Text, loginIp) \
    F(Text, registrationCountry) \
    F(Text, loginCountry) \
    F(Text, platform) \
    F(bool, emailConfirmed) \
    F(Nested<DataMaps>, Map) \
    F(Nested<DataDesigns>, Design) \
    F(Nested<DataGuilds>, Guild) \
    F(Nested<DataMaps>, PreviousMap) \
    F(List<DataGuildMembers>, GuildMembers) \
    F(List<DataPlayerCountdownLasts>, PlayerCountdownLasts) \
    F(List<DataPlayerQuests>, PlayerQuests) \
    F(List<DataPlayerDesigns>, PlayerDesigns) \
    F(List<DataPlayerQuestTasks>, PlayerQuestTasks) \
    F(List<DataPlayerSkills>, PlayerSkills) \
    F(List<DataPlayerBonusMaps>, PlayerBonusMaps) \
    F(List<DataPlayerLogs>, PlayerLogs) \
    F(List<DataPlayersBonusMapsProgress>, PlayersBonusMapsProgress) \
    F(List<DataPlayerItems>, PlayerItems) \
    F(List<DataPlayerFights>, PlayerFights)

namespace network {
TDR_RECORD_STRUCT(DataPlayers, TDR_DATAPLAYERS_FIELDS)
}  // namespace network
