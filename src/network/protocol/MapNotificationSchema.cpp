#include "network/protocol/MapNotificationSchema.h"

#include "network/protocol/FrameScope.h"

namespace network {

namespace {

#define F(member, index, type) TDR_SYNC_FIELD(MapNotificationSchema, member, index, type)
constexpr std::array kFields{
    F(text, 1, "text"),
};
#undef F

static_assert(SchemaError(kFields).empty(), "invalid declaration table");
const SchemaTable<MapNotificationSchema> kTable = MakeSchemaTable(MapNotificationSchema::kSchemaName, kFields);

}  // namespace

const SchemaTable<MapNotificationSchema>& MapNotificationSchema::Schema() { return kTable; }

}  // namespace network
