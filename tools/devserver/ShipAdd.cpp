#include "devserver/ShipAdd.h"

namespace devserver {

std::int64_t CountOf(const Counts& counts, std::string_view key) {
    for (const auto& [k, v] : counts)
        if (k == key) return v;
    return 0;
}

void SetCount(Counts& counts, std::string_view key, std::int64_t value) {
    for (auto& [k, v] : counts)
        if (k == key) {
            v = value;
            return;
        }
    counts.emplace_back(std::string(key), value);
}

void SetText(Texts& texts, std::string_view key, std::string value) {
    for (auto& [k, v] : texts)
        if (k == key) {
            v = std::move(value);
            return;
        }
    texts.emplace_back(std::string(key), std::move(value));
}

void WriteTexts(PacketEncoder& e, const Texts& texts) {
    e.BeginScope();
    for (const auto& [key, value] : texts) {
        e.BeginScope();
        e.Text(key).Text(value);
        e.EndScope();
    }
    e.EndScope();
}

void WriteNotifications(PacketEncoder& e, const Texts& notifications) {
    e.BeginScope();
    for (const auto& [id, text] : notifications) {
        e.BeginScope();
        e.Text(id).U8(1).Text(text);
        e.EndScope();
    }
    e.EndScope();
}

void WriteCounts(PacketEncoder& e, const Counts& counts) {
    e.BeginScope();
    for (const auto& [key, value] : counts) {
        e.BeginScope();
        e.Text(key).I64(value);
        e.EndScope();
    }
    e.EndScope();
}

void WriteEnemies(PacketEncoder& e, const std::vector<Enemy>& enemies) {
    e.BeginScope();
    for (const auto& enemy : enemies) {
        e.BeginScope();
        e.Text(enemy.id).U8(1).U32(enemy.lastAttackAt);  // field 1 of the enemy record: lastAttackAt
        e.EndScope();
    }
    e.EndScope();
}

void WriteShipAdd(PacketEncoder& e, const ShipAdd& s) {
    auto field = [&](std::uint8_t index) -> PacketEncoder& { return e.U8(index); };
    field(1).Text(s.entityType);
    field(2).Text(s.id);
    field(3).Text(s.username);
    field(4).Text(s.guildTag);
    field(5).Text(s.skinName);
    field(6).Text(s.damagedEffectName);
    field(7).Text(s.destroyedEffectName);
    field(8).U8(s.level);
    field(9).U8(s.mapId);
    field(10).U32(s.hp);
    field(11).U32(s.maxHp);
    field(12).Float(s.speed);
    field(13).Vector2(s.x, s.y);
    field(14).Vector2(s.directionX, s.directionY);
    field(15).Bool(s.isHeavyDamaged);
    field(16).U8(s.enabledSpecials);
    field(17).Cords2(s.path);
    field(18).U64(s.lastAssaultedAt);
    field(19).Text(s.targetId);
    field(20).Text(s.selectedCannonballItem);
    field(21).Text(s.selectedHarpoonItem);
    field(22).U64(s.gold);
    field(23).U32(s.pearls);
    field(24).U32(s.maxXp);
    field(25).U32(s.levelXp);
    field(26).U64(s.loggingOutTime);
    field(27).U16(s.tagMask);
    field(28).U8(0);
    field(29).Bool(s.isRepairing);
    field(30).Bool(s.isAttacking);
    field(31);
    WriteEnemies(e, s.enemies);
    field(32);
    WriteCounts(e, s.items);
    field(33);
    WriteNotifications(e, s.notifications);
    field(34);
    WriteTexts(e, s.quests);
    field(35);
    WriteCounts(e, s.countdowns);
    field(36);
    WriteCounts(e, s.countdownLasts);
    field(37).U8(0);
    field(38).U32(0);
}

}  // namespace devserver
