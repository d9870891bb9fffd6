#include "network/protocol/PlayerSchema.h"

#include "network/protocol/FrameScope.h"

namespace network {

namespace {

constexpr std::array kFields{TDR_PLAYER_SCHEMA_FIELDS(TDR_SYNC_TABLE_ENTRY, PlayerSchema)};

static_assert(SchemaError(kFields).empty(), "invalid declaration table");
const SchemaTable<PlayerSchema> kTable = MakeSchemaTable(PlayerSchema::kSchemaName, kFields);

}  // namespace

const SchemaTable<PlayerSchema>& PlayerSchema::Schema() { return kTable; }

}  // namespace network
