#include "network/protocol/TreasureSchema.h"

#include "network/protocol/FrameScope.h"

namespace network {

namespace {

constexpr std::array kFields{TDR_TREASURE_SCHEMA_FIELDS(TDR_SYNC_TABLE_ENTRY, TreasureSchema)};

static_assert(SchemaError(kFields).empty(), "invalid declaration table");
const SchemaTable<TreasureSchema> kTable = MakeSchemaTable(TreasureSchema::kSchemaName, kFields);

}  // namespace

const SchemaTable<TreasureSchema>& TreasureSchema::Schema() { return kTable; }

}  // namespace network
