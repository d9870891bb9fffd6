#pragma once
#include <cstdint>

namespace devserver {

// The local server's rules of play beyond the ship designs: reach, timings and rewards. Ours to choose;
// tests may change them.
struct WorldRules {
    double positionPatchSeconds = 0.25;  // position patches of sailing ships
    float pickupRange = 1.0f;            // a hull resting on a treasure reaches it
    float assaultRange = 1.0f;           // the assault button's own reach
    float edgeZone = 1.0f;               // depth of the band inside an edge that leads to the next map
    float heavyDamageFraction = 0.3f;    // below this share of its HP a ship is heavily damaged (boardable)
    std::int64_t mapChangeCooldownMs = 5000;
    std::int64_t repairIntervalMs = 1000;
    std::int64_t logoutMs = 5000;
    double playerRespawnSeconds = 5;     // a destroyed player may respawn after this
    double enemyMemorySeconds = 10;      // an attacker stays among a ship's enemies this long after its last hit
    std::int64_t treasureGoldMin = 100, treasureGoldMax = 300;
    std::uint64_t goldPerLevel = 50;     // for sinking or boarding a ship, times its level
    std::uint32_t xpPerLevel = 20;
    double notificationSeconds = 4;      // how long a notification stays in the player's table
    float questReach = 1.0f;             // a hull this near a quest's cell corner has reached the cell
};

}  // namespace devserver
