#pragma once
#include <cstdint>
#include <string>

namespace devserver {

// What a design (skin) makes of a ship on the local server: its hull, pace and guns. The numbers are the
// local server's own rules.
struct ShipDesign {
    std::string id;
    std::uint32_t maxHp = 1000;
    float speed = 2.0f;           // world units per second
    float cannonRange = 5.0f;     // world units
    float harpoonRange = 3.0f;
    std::int64_t cannonReloadMs = 1500;
    std::int64_t harpoonReloadMs = 3000;
    std::uint32_t repairHp = 50;  // per repair tick

    // The design of a skin; an unknown skin sails as a sloop.
    static const ShipDesign& Of(const std::string& skinName);
};

// One of a ship's two guns: which cooldown and items it uses and what its shots look like.
struct Gun {
    const char* countdownKey;  // "cannonGun", "harpoonGun"
    const char* itemPrefix;    // "cannonball_", "harpoon_"
    const char* skinName;
    const char* soundName;
    const char* beforeEffectName;
    const char* afterEffectName;
    float speed;
    std::int32_t baseDamage;     // of a non-player ship, which needs no items
    std::int32_t damagePerTier;  // an item "<prefix>N" deals baseDamage + N × damagePerTier

    static const Gun kCannon;
    static const Gun kHarpoon;

    // Damage of one shot with an item key of this gun ("cannonball_2"); the base for anything else.
    std::int32_t DamageOf(const std::string& item) const;
    float RangeOf(const ShipDesign& design) const;
    std::int64_t ReloadOf(const ShipDesign& design) const;
};

}  // namespace devserver
