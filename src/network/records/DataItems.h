#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataMaps;

}  // namespace network

#define TDR_DATAITEMS_FIELDS(F) \
    F(Text, id) \
    F(Text, name) \
    F(Text, description) \
    F(std::int32_t, gold) \
    F(std::int32_t, pearls) \
    F(std::int32_t, maxAmount) \
    F(float, goldLevelFactor) \
    F(std::int32_t, maxInventoryAmount) \
    F(bool, hideWhenMaxAmount) \
    F(Text, amounts) \
    F(Text, data) \
    F(Text, boughtFn) \
    F(Text, stopFn) \
    F(Text, checkFn) \
    F(Text, activationFn) \
    F(float, mask) \
    F(float, priority) \
    F(float, level) \
    F(Text, category) \
    F(List<DataMaps>, Maps)

namespace network {
TDR_RECORD_STRUCT(DataItems, TDR_DATAITEMS_FIELDS)
}  // namespace network
