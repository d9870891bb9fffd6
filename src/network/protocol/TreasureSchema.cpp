#include "network/protocol/TreasureSchema.h"

#include "network/protocol/FrameScope.h"

namespace network {

namespace {

#define F(member, index, type) TDR_SYNC_FIELD(TreasureSchema, member, index, type)
constexpr std::array kFields{
    F(id, 1, "text"),
    F(position, 2, "vector_2"),
    F(skinName, 3, "text"),
};
#undef F

static_assert(SchemaError(kFields).empty(), "invalid declaration table");
const SchemaTable<TreasureSchema> kTable = MakeSchemaTable(TreasureSchema::kSchemaName, kFields);

}  // namespace

const SchemaTable<TreasureSchema>& TreasureSchema::Schema() { return kTable; }

}  // namespace network
