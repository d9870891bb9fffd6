#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataBonusMapsWavesNpcs;
struct DataDesigns;

}  // namespace network

#define TDR_DATANPCS_FIELDS(F) \
    F(std::int32_t, id) \
    F(Text, type) \
    F(float, level) \
    F(Text, name) \
    F(std::int32_t, requiredShots) \
    F(float, rewardFactor) \
    F(float, rewardMask) \
    F(float, tagMask) \
    F(float, propertiesMask) \
    F(Text, designId) \
    F(float, spawnChance) \
    F(Nested<DataDesigns>, Design) \
    F(List<DataBonusMapsWavesNpcs>, BonusMapsWavesNpcs)

namespace network {
TDR_RECORD_STRUCT(DataNpcs, TDR_DATANPCS_FIELDS)
}  // namespace network
