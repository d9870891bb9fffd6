#include "network/records/JsonRecordReader.h"
#include "network/records/DataBonusMapsWavesNpcs.h"
#include "network/records/DataCashStoreItems.h"
#include "network/records/DataDesigns.h"
#include "network/records/DataGuildIslandTowerDesigns.h"
#include "network/records/DataGuildIslandTowers.h"
#include "network/records/DataGuildIslands.h"
#include "network/records/DataGuildLogs.h"
#include "network/records/DataGuildMembers.h"
#include "network/records/DataGuilds.h"
#include "network/records/DataItems.h"
#include "network/records/DataMapEventsScheduler.h"
#include "network/records/DataMaps.h"
#include "network/records/DataMapsObjects.h"
#include "network/records/DataNpcs.h"
#include "network/records/DataPlayerBonusMaps.h"
#include "network/records/DataPlayerCountdownLasts.h"
#include "network/records/DataPlayerDesigns.h"
#include "network/records/DataPlayerFights.h"
#include "network/records/DataPlayerItems.h"
#include "network/records/DataPlayerLogs.h"
#include "network/records/DataPlayerQuestTasks.h"
#include "network/records/DataPlayerQuests.h"
#include "network/records/DataPlayerSkills.h"
#include "network/records/DataPlayers.h"
#include "network/records/DataPlayersBonusMapsProgress.h"
#include "network/records/DataQuestTasks.h"
#include "network/records/DataQuests.h"
#include "network/records/DataSkills.h"
#include "network/records/DataTranslations.h"
#include "network/records/SkillsResponse.h"

// The readers of the records of this folder and the parse entries of every type WebRequest callers expect.
namespace network::json {

TDR_DECLARE_RECORD_READER(DataBonusMapsWavesNpcs)
TDR_DECLARE_RECORD_READER(DataCashStoreItems)
TDR_DECLARE_RECORD_READER(DataDesigns)
TDR_DECLARE_RECORD_READER(DataGuildIslandTowerDesigns)
TDR_DECLARE_RECORD_READER(DataGuildIslandTowers)
TDR_DECLARE_RECORD_READER(DataGuildIslands)
TDR_DECLARE_RECORD_READER(DataGuildLogs)
TDR_DECLARE_RECORD_READER(DataGuildMembers)
TDR_DECLARE_RECORD_READER(DataGuilds)
TDR_DECLARE_RECORD_READER(DataItems)
TDR_DECLARE_RECORD_READER(DataMapEventsScheduler)
TDR_DECLARE_RECORD_READER(DataMaps)
TDR_DECLARE_RECORD_READER(DataMapsObjects)
TDR_DECLARE_RECORD_READER(DataNpcs)
TDR_DECLARE_RECORD_READER(DataPlayerBonusMaps)
TDR_DECLARE_RECORD_READER(DataPlayerCountdownLasts)
TDR_DECLARE_RECORD_READER(DataPlayerDesigns)
TDR_DECLARE_RECORD_READER(DataPlayerFights)
TDR_DECLARE_RECORD_READER(DataPlayerItems)
TDR_DECLARE_RECORD_READER(DataPlayerLogs)
TDR_DECLARE_RECORD_READER(DataPlayerQuestTasks)
TDR_DECLARE_RECORD_READER(DataPlayerQuests)
TDR_DECLARE_RECORD_READER(DataPlayerSkills)
TDR_DECLARE_RECORD_READER(DataPlayers)
TDR_DECLARE_RECORD_READER(DataPlayersBonusMapsProgress)
TDR_DECLARE_RECORD_READER(DataQuestTasks)
TDR_DECLARE_RECORD_READER(DataQuests)
TDR_DECLARE_RECORD_READER(DataSkills)
TDR_DECLARE_RECORD_READER(DataTranslations)
TDR_DECLARE_RECORD_READER(SkillsResponse)

TDR_DEFINE_RECORD_READER(DataBonusMapsWavesNpcs, TDR_DATABONUSMAPSWAVESNPCS_FIELDS)
TDR_DEFINE_RECORD_READER(DataCashStoreItems, TDR_DATACASHSTOREITEMS_FIELDS)
TDR_DEFINE_RECORD_READER(DataDesigns, TDR_DATADESIGNS_FIELDS)
TDR_DEFINE_RECORD_READER(DataGuildIslandTowerDesigns, TDR_DATAGUILDISLANDTOWERDESIGNS_FIELDS)
TDR_DEFINE_RECORD_READER(DataGuildIslandTowers, TDR_DATAGUILDISLANDTOWERS_FIELDS)
TDR_DEFINE_RECORD_READER(DataGuildIslands, TDR_DATAGUILDISLANDS_FIELDS)
TDR_DEFINE_RECORD_READER(DataGuildLogs, TDR_DATAGUILDLOGS_FIELDS)
TDR_DEFINE_RECORD_READER(DataGuildMembers, TDR_DATAGUILDMEMBERS_FIELDS)
TDR_DEFINE_RECORD_READER(DataGuilds, TDR_DATAGUILDS_FIELDS)
TDR_DEFINE_RECORD_READER(DataItems, TDR_DATAITEMS_FIELDS)
TDR_DEFINE_RECORD_READER(DataMapEventsScheduler, TDR_DATAMAPEVENTSSCHEDULER_FIELDS)
TDR_DEFINE_RECORD_READER(DataMaps, TDR_DATAMAPS_FIELDS)
TDR_DEFINE_RECORD_READER(DataMapsObjects, TDR_DATAMAPSOBJECTS_FIELDS)
TDR_DEFINE_RECORD_READER(DataNpcs, TDR_DATANPCS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayerBonusMaps, TDR_DATAPLAYERBONUSMAPS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayerCountdownLasts, TDR_DATAPLAYERCOUNTDOWNLASTS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayerDesigns, TDR_DATAPLAYERDESIGNS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayerFights, TDR_DATAPLAYERFIGHTS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayerItems, TDR_DATAPLAYERITEMS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayerLogs, TDR_DATAPLAYERLOGS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayerQuestTasks, TDR_DATAPLAYERQUESTTASKS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayerQuests, TDR_DATAPLAYERQUESTS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayerSkills, TDR_DATAPLAYERSKILLS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayers, TDR_DATAPLAYERS_FIELDS)
TDR_DEFINE_RECORD_READER(DataPlayersBonusMapsProgress, TDR_DATAPLAYERSBONUSMAPSPROGRESS_FIELDS)
TDR_DEFINE_RECORD_READER(DataQuestTasks, TDR_DATAQUESTTASKS_FIELDS)
TDR_DEFINE_RECORD_READER(DataQuests, TDR_DATAQUESTS_FIELDS)
TDR_DEFINE_RECORD_READER(DataSkills, TDR_DATASKILLS_FIELDS)
TDR_DEFINE_RECORD_READER(DataTranslations, TDR_DATATRANSLATIONS_FIELDS)
TDR_DEFINE_RECORD_READER(SkillsResponse, TDR_SKILLSRESPONSE_FIELDS)

}  // namespace network::json

namespace network {

bool ParseDataPlayers(std::string_view json, DataPlayers& out, std::string& error) {
    return ParseJson(json, out, error);
}

TDR_INSTANTIATE_JSON(std::string)
TDR_INSTANTIATE_JSON(std::vector<std::string>)
TDR_INSTANTIATE_JSON(Dictionary<std::string>)
TDR_INSTANTIATE_JSON(Dictionary<std::int32_t>)
TDR_INSTANTIATE_JSON(Dictionary<std::int64_t>)
TDR_INSTANTIATE_JSON(Dictionary<DataSkills>)
TDR_INSTANTIATE_JSON(SkillsResponse)
TDR_INSTANTIATE_JSON(DataBonusMapsWavesNpcs)
TDR_INSTANTIATE_JSON(std::vector<DataBonusMapsWavesNpcs>)
TDR_INSTANTIATE_JSON(DataCashStoreItems)
TDR_INSTANTIATE_JSON(std::vector<DataCashStoreItems>)
TDR_INSTANTIATE_JSON(DataDesigns)
TDR_INSTANTIATE_JSON(std::vector<DataDesigns>)
TDR_INSTANTIATE_JSON(DataGuildIslandTowerDesigns)
TDR_INSTANTIATE_JSON(std::vector<DataGuildIslandTowerDesigns>)
TDR_INSTANTIATE_JSON(DataGuildIslandTowers)
TDR_INSTANTIATE_JSON(std::vector<DataGuildIslandTowers>)
TDR_INSTANTIATE_JSON(DataGuildIslands)
TDR_INSTANTIATE_JSON(std::vector<DataGuildIslands>)
TDR_INSTANTIATE_JSON(DataGuildLogs)
TDR_INSTANTIATE_JSON(std::vector<DataGuildLogs>)
TDR_INSTANTIATE_JSON(DataGuildMembers)
TDR_INSTANTIATE_JSON(std::vector<DataGuildMembers>)
TDR_INSTANTIATE_JSON(DataGuilds)
TDR_INSTANTIATE_JSON(std::vector<DataGuilds>)
TDR_INSTANTIATE_JSON(DataItems)
TDR_INSTANTIATE_JSON(std::vector<DataItems>)
TDR_INSTANTIATE_JSON(DataMapEventsScheduler)
TDR_INSTANTIATE_JSON(std::vector<DataMapEventsScheduler>)
TDR_INSTANTIATE_JSON(DataMaps)
TDR_INSTANTIATE_JSON(std::vector<DataMaps>)
TDR_INSTANTIATE_JSON(DataMapsObjects)
TDR_INSTANTIATE_JSON(std::vector<DataMapsObjects>)
TDR_INSTANTIATE_JSON(DataNpcs)
TDR_INSTANTIATE_JSON(std::vector<DataNpcs>)
TDR_INSTANTIATE_JSON(DataPlayerBonusMaps)
TDR_INSTANTIATE_JSON(std::vector<DataPlayerBonusMaps>)
TDR_INSTANTIATE_JSON(DataPlayerCountdownLasts)
TDR_INSTANTIATE_JSON(std::vector<DataPlayerCountdownLasts>)
TDR_INSTANTIATE_JSON(DataPlayerDesigns)
TDR_INSTANTIATE_JSON(std::vector<DataPlayerDesigns>)
TDR_INSTANTIATE_JSON(DataPlayerFights)
TDR_INSTANTIATE_JSON(std::vector<DataPlayerFights>)
TDR_INSTANTIATE_JSON(DataPlayerItems)
TDR_INSTANTIATE_JSON(std::vector<DataPlayerItems>)
TDR_INSTANTIATE_JSON(DataPlayerLogs)
TDR_INSTANTIATE_JSON(std::vector<DataPlayerLogs>)
TDR_INSTANTIATE_JSON(DataPlayerQuestTasks)
TDR_INSTANTIATE_JSON(std::vector<DataPlayerQuestTasks>)
TDR_INSTANTIATE_JSON(DataPlayerQuests)
TDR_INSTANTIATE_JSON(std::vector<DataPlayerQuests>)
TDR_INSTANTIATE_JSON(DataPlayerSkills)
TDR_INSTANTIATE_JSON(std::vector<DataPlayerSkills>)
TDR_INSTANTIATE_JSON(DataPlayers)
TDR_INSTANTIATE_JSON(std::vector<DataPlayers>)
TDR_INSTANTIATE_JSON(DataPlayersBonusMapsProgress)
TDR_INSTANTIATE_JSON(std::vector<DataPlayersBonusMapsProgress>)
TDR_INSTANTIATE_JSON(DataQuestTasks)
TDR_INSTANTIATE_JSON(std::vector<DataQuestTasks>)
TDR_INSTANTIATE_JSON(DataQuests)
TDR_INSTANTIATE_JSON(std::vector<DataQuests>)
TDR_INSTANTIATE_JSON(DataSkills)
TDR_INSTANTIATE_JSON(std::vector<DataSkills>)
TDR_INSTANTIATE_JSON(DataTranslations)
TDR_INSTANTIATE_JSON(std::vector<DataTranslations>)

}  // namespace network
