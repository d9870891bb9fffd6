#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataCashStoreItems;
struct DataGuildIslandTowerDesigns;
struct DataGuildIslandTowers;
struct DataNpcs;
struct DataPlayerDesigns;
struct DataPlayers;
struct DataQuestTasks;
struct DataQuests;

}  // namespace network

#define TDR_DATADESIGNS_FIELDS(F) \
    F(Text, id) \
    F(Text, name) \
    F(std::int32_t, baseMaxHp) \
    F(float, speed) \
    F(float, cannonCount) \
    F(std::int32_t, baseRepairHp) \
    F(float, cannonRange) \
    F(float, harpoonRange) \
    F(Text, damagedSkinName) \
    F(Text, damagedEffectName) \
    F(Text, destroyedEffectName) \
    F(Text, projectileCannonBallSkinName) \
    F(Text, projectileHarpoonSkinName) \
    F(Text, projectileCannonBallBeforeEffectName) \
    F(Text, projectileCannonBallAfterEffectName) \
    F(Text, projectileCannonBallTrajectoryEffectName) \
    F(Text, projectileCannonBallSoundName) \
    F(Text, projectileHarpoonSoundName) \
    F(std::int32_t, cannonReloadSpeed) \
    F(std::int32_t, harpoonReloadSpeed) \
    F(std::int32_t, gold) \
    F(std::int32_t, pearls) \
    F(bool, buyable) \
    F(bool, requireWarship) \
    F(bool, dockable) \
    F(List<DataQuests>, Quests) \
    F(List<DataCashStoreItems>, CashStoreItems) \
    F(List<DataQuestTasks>, QuestTasks) \
    F(List<DataGuildIslandTowerDesigns>, GuildIslandTowerDesigns) \
    F(List<DataPlayerDesigns>, PlayerDesigns) \
    F(List<DataPlayers>, Players) \
    F(List<DataNpcs>, Npcs) \
    F(List<DataGuildIslandTowers>, GuildIslandTowers)

namespace network {
TDR_RECORD_STRUCT(DataDesigns, TDR_DATADESIGNS_FIELDS)
}  // namespace network
