#include "devserver/ShipAdd.h"

namespace devserver {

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
    field(9).U8(1);
    field(10).U32(s.hp);
    field(11).U32(s.maxHp);
    field(12).Float(s.speed);
    field(13).Vector2(s.x, s.y);
    field(14).Vector2(s.directionX, s.directionY);
    field(15).Bool(false);
    field(16).U8(0);
    field(17).Cords2({});
    field(18).U64(0);
    field(19).Text("");
    field(20).Text("cannonball_1");
    field(21).Text("harpoon_1");
    field(22).U64(s.gold);
    field(23).U32(20);
    field(24).U32(100);
    field(25).U32(s.levelXp);
    field(26).U64(0);
    field(27).U16(0);
    field(28).U8(0);
    field(29).Bool(false);
    field(30).Bool(s.isAttacking);
    for (std::uint8_t index = 31; index <= 36; ++index) {
        field(index);
        e.BeginScope().EndScope();
    }
    field(37).U8(0);
    field(38).U32(0);
}

}  // namespace devserver
