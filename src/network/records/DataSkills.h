#pragma once
#include "network/records/RecordFields.h"

namespace network {

}  // namespace network

#define TDR_DATASKILLS_FIELDS(F) \
    F(Text, id) \
    F(Text, name) \
    F(Text, description) \
    F(std::int32_t, treeLevel) \
    F(float, orderLevel) \
    F(Text, parentId) \
    F(std::int32_t, requireCount) \
    F(std::int32_t, maxLevel) \
    F(float, upgradeValue) \
    F(bool, isPercent) \
    F(Text, category)

namespace network {
TDR_RECORD_STRUCT(DataSkills, TDR_DATASKILLS_FIELDS)
}  // namespace network
