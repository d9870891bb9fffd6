#pragma once
#include <cstdint>

#include "engine/Event.h"

namespace scene {

// What the local ship tells the interface. The ship entity raises these for the local ship only (the logout
// refresh for any ship), in the order its setters give; the registry raises the destroyed pair. Each HUD unit
// adds its handler with itself as owner when it wakes, so a destroyed unit is never called.
struct LocalShipEvents {
    static inline engine::Event<std::uint32_t, std::uint32_t> hpChanged;                    // hp, maxHp
    static inline engine::Event<std::uint32_t, std::uint32_t, std::uint8_t> xpChanged;      // levelXp, maxXp, level
    static inline engine::Event<std::uint64_t, std::uint32_t> currenciesChanged;            // gold, pearls
    // One per HUD readout that reads the ship's flags, items, selections and cooldowns.
    static inline engine::Event<> startAttackChanged;
    static inline engine::Event<> stopAttackChanged;
    static inline engine::Event<> repairChanged;
    static inline engine::Event<> cannonBallsChanged;
    static inline engine::Event<> harpoonsChanged;
    static inline engine::Event<> gunpowderBarrelChanged;
    static inline engine::Event<> armorPlateChanged;
    static inline engine::Event<> specialChanged;
    static inline engine::Event<> questsChanged;
    static inline engine::Event<> notificationsChanged;
    static inline engine::Event<> loggingOutChanged;
    static inline engine::Event<std::uint8_t> mapEventsCountChanged;
    static inline engine::Event<std::uint32_t> pvpPointsChanged;
    static inline engine::Event<> guildTagChanged;
    // The local ship was destroyed (removed with no HP left and a wreck to show).
    static inline engine::Event<> destroyed;

    // Drops every handler.
    static void ResetState();
};

}  // namespace scene
