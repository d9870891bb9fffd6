#include "network/protocol/ProjectileSchema.h"

#include "network/protocol/FrameScope.h"

namespace network {

namespace {

constexpr std::array kFields{TDR_PROJECTILE_SCHEMA_FIELDS(TDR_SYNC_TABLE_ENTRY, ProjectileSchema)};

static_assert(SchemaError(kFields).empty(), "invalid declaration table");
const SchemaTable<ProjectileSchema> kTable = MakeSchemaTable(ProjectileSchema::kSchemaName, kFields);

}  // namespace

const SchemaTable<ProjectileSchema>& ProjectileSchema::Schema() { return kTable; }

}  // namespace network
