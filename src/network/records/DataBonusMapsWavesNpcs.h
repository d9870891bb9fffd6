#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataNpcs;

}  // namespace network

#define TDR_DATABONUSMAPSWAVESNPCS_FIELDS(F) \
    F(std::int32_t, id) \
    F(std::int32_t, bonusMapsWaveId) \
    F(std::int32_t, npcId) \
    F(std::int32_t, count) \
    F(bool, isBoss) \
    F(Nested<DataNpcs>, Npc)

namespace network {
TDR_RECORD_STRUCT(DataBonusMapsWavesNpcs, TDR_DATABONUSMAPSWAVESNPCS_FIELDS)
}  // namespace network
