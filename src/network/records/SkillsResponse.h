#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataSkills;

}  // namespace network

// The skills page's reply: the category's skills and the player's level of each, plus the "crystals" and
// "usedCrystals" counters. Both keep the reply's key order, which lays the skill tree out.
#define TDR_SKILLSRESPONSE_FIELDS(F)   \
    F(Dictionary<DataSkills>, skills) \
    F(Dictionary<std::int32_t>, playerSkills)

namespace network {
TDR_RECORD_STRUCT(SkillsResponse, TDR_SKILLSRESPONSE_FIELDS)
}  // namespace network
