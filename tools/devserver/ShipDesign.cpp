#include "devserver/ShipDesign.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace devserver {

namespace {

std::vector<ShipDesign> Designs() {
    // id, max HP, speed, cannon range, harpoon range, cannon reload, harpoon reload, repair per tick
    return {
        {"sloop", 1000, 2.5f, 5.0f, 3.0f, 1500, 3000, 60},
        {"cog", 800, 1.2f, 4.5f, 3.0f, 1800, 3000, 40},
        {"brig", 1200, 1.6f, 5.5f, 3.5f, 1400, 2800, 70},
        {"galleon", 2000, 1.0f, 6.0f, 3.5f, 2000, 3200, 90},
        {"npc_raider", 600, 0.0f, 5.0f, 3.0f, 1600, 3000, 30},
    };
}

}  // namespace

const ShipDesign& ShipDesign::Of(const std::string& skinName) {
    static const std::vector<ShipDesign> designs = Designs();
    for (const auto& d : designs)
        if (d.id == skinName) return d;
    return designs.front();
}

const Gun Gun::kCannon{"cannonGun", "cannonball_", "cannonball", "cannon_shot", "v_cannon_smoke", "v_hit_explosion",
                       8.0f, 25, 20};
const Gun Gun::kHarpoon{"harpoonGun", "harpoon_", "harpoon", "harpoon_shot", "", "v_hit_explosion", 10.0f, 15, 12};

std::int32_t Gun::DamageOf(const std::string& item) const {
    std::size_t prefix = std::strlen(itemPrefix);
    if (item.compare(0, prefix, itemPrefix) != 0) return baseDamage;
    int tier = 0;
    auto [end, ec] = std::from_chars(item.data() + prefix, item.data() + item.size(), tier);
    if (ec != std::errc() || end != item.data() + item.size() || tier < 1 || tier > 9) return baseDamage;
    return baseDamage + tier * damagePerTier;
}

float Gun::RangeOf(const ShipDesign& design) const {
    return this == &kCannon ? design.cannonRange : design.harpoonRange;
}

std::int64_t Gun::ReloadOf(const ShipDesign& design) const {
    return this == &kCannon ? design.cannonReloadMs : design.harpoonReloadMs;
}

}  // namespace devserver
