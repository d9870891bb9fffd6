#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataMaps;

}  // namespace network

#define TDR_DATAMAPSOBJECTS_FIELDS(F) \
    F(std::int32_t, id) \
    F(std::int32_t, mapId) \
    F(Text, name) \
    F(float, x) \
    F(float, y) \
    F(float, size) \
    F(Text, tag) \
    F(Text, assetMapPath) \
    F(Nested<DataMaps>, Map)

namespace network {
TDR_RECORD_STRUCT(DataMapsObjects, TDR_DATAMAPSOBJECTS_FIELDS)
}  // namespace network
