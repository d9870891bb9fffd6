#include "devserver/WorldShip.h"

#include <stdexcept>

namespace devserver {

std::vector<std::pair<float, float>> WorldShip::RemainingPath() const {
    std::vector<std::pair<float, float>> out;
    for (std::size_t i = pathIndex; i < path.size(); ++i) out.emplace_back(path[i].x, path[i].y);
    return out;
}

ShipAdd WorldShip::ToAdd() const {
    ShipAdd a;
    a.id = id;
    a.entityType = entityType;
    a.username = username;
    a.guildTag = guildTag;
    a.skinName = skinName;
    a.damagedEffectName = "v_damage_fire";
    a.destroyedEffectName = "ShipFieryExplosion";
    a.level = level;
    a.mapId = static_cast<std::uint8_t>(mapId);
    a.hp = hp;
    a.maxHp = maxHp;
    a.speed = speed;
    a.x = position.x;
    a.y = position.y;
    a.directionX = direction.x;
    a.directionY = direction.y;
    a.isHeavyDamaged = isHeavyDamaged;
    a.enabledSpecials = enabledSpecials;
    a.path = RemainingPath();
    a.lastAssaultedAt = lastAssaultedAt;
    a.targetId = targetId;
    a.selectedCannonballItem = selectedCannonballItem;
    a.selectedHarpoonItem = selectedHarpoonItem;
    a.gold = gold;
    a.pearls = pearls;
    a.maxXp = maxXp;
    a.levelXp = levelXp;
    a.loggingOutTime = loggingOutTime;
    a.tagMask = tagMask;
    a.isRepairing = isRepairing;
    a.isAttacking = isAttacking;
    a.enemies = enemies;
    a.items = items;
    a.countdowns = countdowns;
    a.countdownLasts = countdownLasts;
    a.notifications = notifications;
    a.quests = quests;
    return a;
}

void WorldShip::WriteField(PacketEncoder& e, std::uint8_t index) const {
    switch (index) {
        case kUsername: e.Text(username); break;
        case kGuildTag: e.Text(guildTag); break;
        case kSkinName: e.Text(skinName); break;
        case kLevel: e.U8(level); break;
        case kHp: e.U32(hp); break;
        case kMaxHp: e.U32(maxHp); break;
        case kSpeed: e.Float(speed); break;
        case kPosition: e.Vector2(position.x, position.y); break;
        case kPositionDirection: e.Vector2(direction.x, direction.y); break;
        case kIsHeavyDamaged: e.Bool(isHeavyDamaged); break;
        case kEnabledSpecials: e.U8(enabledSpecials); break;
        case kCalculatedGridPath: e.Cords2(RemainingPath()); break;
        case kLastAssaultedAt: e.U64(lastAssaultedAt); break;
        case kTargetId: e.Text(targetId); break;
        case kSelectedCannonballItem: e.Text(selectedCannonballItem); break;
        case kSelectedHarpoonItem: e.Text(selectedHarpoonItem); break;
        case kGold: e.U64(gold); break;
        case kPearls: e.U32(pearls); break;
        case kMaxXp: e.U32(maxXp); break;
        case kLevelXp: e.U32(levelXp); break;
        case kLoggingOutTime: e.U64(loggingOutTime); break;
        case kIsRepairing: e.Bool(isRepairing); break;
        case kIsAttacking: e.Bool(isAttacking); break;
        case kEnemies: WriteEnemies(e, enemies); break;
        case kItems: WriteCounts(e, items); break;
        case kNotifications: WriteNotifications(e, notifications); break;
        case kQuests: WriteTexts(e, quests); break;
        case kCountdowns: WriteCounts(e, countdowns); break;
        case kCountdownLasts: WriteCounts(e, countdownLasts); break;
        default: throw std::logic_error("the world does not patch ship field " + std::to_string(index));
    }
}

}  // namespace devserver
