#pragma once
#include <cstdint>
#include <string>

#include "devserver/PacketEncoder.h"

namespace devserver {

// The fields of one ship add record that the local server and its tests vary; the rest take the values of
// a freshly spawned ship.
struct ShipAdd {
    std::string id;
    std::string entityType = "player";
    std::string username;
    std::string guildTag;
    std::string skinName = "sloop";
    std::string damagedEffectName;
    std::string destroyedEffectName;
    std::uint8_t level = 1;
    std::uint32_t hp = 1000;
    std::uint32_t maxHp = 1000;
    float speed = 1.0f;
    float x = 0, y = 0;
    float directionX = 0, directionY = 1;
    std::uint64_t gold = 1500;
    std::uint32_t levelXp = 0;
    bool isAttacking = false;
};

// Writes the add record: every field in index order, each after the index byte the reader skips.
void WriteShipAdd(PacketEncoder& e, const ShipAdd& ship);

}  // namespace devserver
