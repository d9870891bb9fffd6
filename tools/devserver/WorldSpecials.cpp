// World: the special abilities a player activates from the special picker or a quick slot. Each one used
// costs one of its items and starts its cooldown, whose key is the item's; its effect shows by its bit of
// enabledSpecials until it wears off.
#include <algorithm>

#include "devserver/World.h"

namespace devserver {

using nlohmann::json;

namespace {

// The local server's specials: ours to choose.
struct Ability {
    const char* item;
    std::uint8_t bit;
    std::int64_t cooldownMs;
    double seconds;      // how long its effect shows
    float healShare;     // of the maximum HP, restored at once
    float paceFactor;    // of the design's speed, while it lasts
};

constexpr Ability kAbilities[] = {
    {"special_1", kSpecialHealing, 10000, 2, 0.25f, 1},
    {"special_7", kSpecialSpeedBoost, 15000, 5, 0, 1.5f},
    {"special_8", kSpecialInvisibility, 20000, 5, 0, 1},
    {"special_9", kSpecialAnchor, 20000, 5, 0, 1},
};

const Ability* AbilityOf(const std::string& item) {
    for (const Ability& a : kAbilities)
        if (item == a.item) return &a;
    return nullptr;
}

const Ability* AbilityOf(std::uint8_t bit) {
    for (const Ability& a : kAbilities)
        if (a.bit == bit) return &a;
    return nullptr;
}

}  // namespace

void World::AddSpecialCountdowns(WorldShip& ship) const {
    for (const Ability& a : kAbilities) {
        SetCount(ship.countdowns, a.item, a.cooldownMs);
        SetCount(ship.countdownLasts, a.item, 0);
    }
}

void World::ActivateSpecial(const json& args) {
    WorldShip& p = *player;
    const std::string item = args.is_object() && args.contains("id") && args["id"].is_string()
                                 ? args["id"].get<std::string>()
                                 : std::string();
    const Ability* a = AbilityOf(item);
    if (!a || CountOf(p.items, item) <= 0) return;
    const std::int64_t last = CountOf(p.countdownLasts, item);
    if (last > 0 && NowUnixMs() < last + a->cooldownMs) return;  // still recharging

    SetCount(p.items, item, CountOf(p.items, item) - 1);
    SetCount(p.countdownLasts, item, NowUnixMs());
    p.enabledSpecials = static_cast<std::uint8_t>(p.enabledSpecials | a->bit);
    std::erase_if(p.effectsEndAt, [&](const auto& e) { return e.first == a->bit; });
    p.effectsEndAt.emplace_back(a->bit, now + a->seconds);
    Patch(p, {kItems, kCountdownLasts, kEnabledSpecials});
    if (a->healShare > 0) {
        p.hp = std::min(p.maxHp, p.hp + static_cast<std::uint32_t>(a->healShare * static_cast<float>(p.maxHp)));
        Patch(p, {kHp});
        UpdateHeavyDamage(p);
    }
    if (a->paceFactor != 1) {
        p.speed = p.design->speed * a->paceFactor;
        Patch(p, {kSpeed});
    }
}

void World::EndSpecials() {
    for (auto& [id, ship] : ships) {
        if (ship.effectsEndAt.empty()) continue;
        for (auto it = ship.effectsEndAt.begin(); it != ship.effectsEndAt.end();) {
            if (!Due(it->second)) {
                ++it;
                continue;
            }
            ship.enabledSpecials = static_cast<std::uint8_t>(ship.enabledSpecials & ~it->first);
            if (const Ability* a = AbilityOf(it->first); a && a->paceFactor != 1) {
                ship.speed = ship.design->speed;
                if (ship.Present()) Patch(ship, {kSpeed});
            }
            if (ship.Present()) Patch(ship, {kEnabledSpecials});
            it = ship.effectsEndAt.erase(it);
        }
    }
}

}  // namespace devserver
