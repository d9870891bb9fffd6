#include "network/protocol/ProjectileSchema.h"

#include "network/protocol/FrameScope.h"

namespace network {

namespace {

#define F(member, index, type) TDR_SYNC_FIELD(ProjectileSchema, member, index, type)
constexpr std::array kFields{
    F(id, 1, "text"),
    F(ownerId, 2, "text"),
    F(targetId, 3, "text"),
    F(skinName, 4, "text"),
    F(soundName, 5, "text"),
    F(beforeEffectName, 6, "text"),
    F(afterEffectName, 7, "text"),
    F(trajectoryEffectName, 8, "text"),
    F(speed, 9, "float"),
    F(damage, 10, "int_32"),
    F(position, 11, "vector_2"),
    F(damageBoost, 12, "uint_8"),
    F(isFinished, 13, "bool"),
};
#undef F

static_assert(SchemaError(kFields).empty(), "invalid declaration table");
const SchemaTable<ProjectileSchema> kTable = MakeSchemaTable(ProjectileSchema::kSchemaName, kFields);

}  // namespace

const SchemaTable<ProjectileSchema>& ProjectileSchema::Schema() { return kTable; }

}  // namespace network
