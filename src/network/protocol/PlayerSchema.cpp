#include "network/protocol/PlayerSchema.h"

#include "network/protocol/FrameScope.h"

namespace network {

namespace {

#define F(member, index, type) TDR_SYNC_FIELD(PlayerSchema, member, index, type)
constexpr std::array kFields{
    F(entityType, 1, "text"),
    F(id, 2, "text"),
    F(username, 3, "text"),
    F(guildTag, 4, "text"),
    F(skinName, 5, "text"),
    F(damagedEffectName, 6, "text"),
    F(destroyedEffectName, 7, "text"),
    F(level, 8, "uint_8"),
    F(mapId, 9, "uint_8"),
    F(hp, 10, "uint_32"),
    F(maxHp, 11, "uint_32"),
    F(speed, 12, "float"),
    F(position, 13, "vector_2"),
    F(positionDirection, 14, "vector_2"),
    F(isHeavyDamaged, 15, "bool"),
    F(enabledSpecials, 16, "uint_8"),
    F(calculatedGridPath, 17, "cords_2"),
    F(lastAssaultedAt, 18, "uint_64"),
    F(targetId, 19, "text"),
    F(selectedCannonballItem, 20, "text"),
    F(selectedHarpoonItem, 21, "text"),
    F(gold, 22, "uint_64"),
    F(pearls, 23, "uint_32"),
    F(maxXp, 24, "uint_32"),
    F(levelXp, 25, "uint_32"),
    F(loggingOutTime, 26, "uint_64"),
    F(tagMask, 27, "uint_16"),
    F(decksCount, 28, "uint_8"),
    F(isRepairing, 29, "bool"),
    F(isAttacking, 30, "bool"),
    F(enemies, 31, "dictionary"),
    F(items, 32, "dictionary"),
    F(notifications, 33, "dictionary"),
    F(quests, 34, "dictionary"),
    F(countdowns, 35, "dictionary"),
    F(countdownLasts, 36, "dictionary"),
    F(mapEventsCount, 37, "uint_8"),
    F(pvpPoints, 38, "uint_32"),
};
#undef F

static_assert(SchemaError(kFields).empty(), "invalid declaration table");
const SchemaTable<PlayerSchema> kTable = MakeSchemaTable(PlayerSchema::kSchemaName, kFields);

}  // namespace

const SchemaTable<PlayerSchema>& PlayerSchema::Schema() { return kTable; }

}  // namespace network
