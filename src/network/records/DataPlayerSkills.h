#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataPlayers;

}  // namespace network

#define TDR_DATAPLAYERSKILLS_FIELDS(F) \
    F(std::int32_t, playerId) \
    F(std::int32_t, crystals) \
    F(std::int32_t, usedCrystals) \
    F(float, offenseCannonCount) \
    F(float, offenseCannonDamage) \
    F(float, offenseCannonAccuracy) \
    F(float, offenseCannonRange) \
    F(float, offenseCannonReloadSpeed) \
    F(float, offenseCannonCriticalHitChance) \
    F(float, offenseHarpoonDamage) \
    F(float, offenseHarpoonReloadSpeed) \
    F(float, offenseHarpoonRange) \
    F(float, defenseMaxHp) \
    F(float, defenseRepairHp) \
    F(float, defenseRespawnHp) \
    F(float, defenseRepairSpeed) \
    F(float, defenseSpeed) \
    F(Nested<DataPlayers>, Player)

namespace network {
TDR_RECORD_STRUCT(DataPlayerSkills, TDR_DATAPLAYERSKILLS_FIELDS)
}  // namespace network
