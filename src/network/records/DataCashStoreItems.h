#pragma once
#include "network/records/RecordFields.h"

namespace network {

struct DataDesigns;

}  // namespace network

#define TDR_DATACASHSTOREITEMS_FIELDS(F) \
    F(Text, id) \
    F(Text, name) \
    F(Decimal, price) \
    F(Text, description) \
    F(Text, paymentLink) \
    F(std::int32_t, pearls) \
    F(std::int32_t, gold) \
    F(std::int32_t, crystals) \
    F(std::int32_t, special_3) \
    F(std::int32_t, cannonball_3) \
    F(std::int32_t, map_1) \
    F(Text, designId) \
    F(Text, stripeProductId) \
    F(Text, mainAssetPath) \
    F(Text, frameAssetPath) \
    F(bool, active) \
    F(Nested<DataDesigns>, Design)

namespace network {
TDR_RECORD_STRUCT(DataCashStoreItems, TDR_DATACASHSTOREITEMS_FIELDS)
}  // namespace network
