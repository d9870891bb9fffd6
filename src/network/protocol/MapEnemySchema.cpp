#include "network/protocol/MapEnemySchema.h"

#include "network/protocol/FrameScope.h"

namespace network {

namespace {

#define F(member, index, type) TDR_SYNC_FIELD(MapEnemySchema, member, index, type)
constexpr std::array kFields{
    F(lastAttackAt, 1, "uint_32"),
};
#undef F

static_assert(SchemaError(kFields).empty(), "invalid declaration table");
const SchemaTable<MapEnemySchema> kTable = MakeSchemaTable(MapEnemySchema::kSchemaName, kFields);

}  // namespace

const SchemaTable<MapEnemySchema>& MapEnemySchema::Schema() { return kTable; }

}  // namespace network
