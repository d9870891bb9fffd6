#pragma once

namespace engine {
class Scene;
}

namespace scene {

// The templates of the static map, projectiles, treasures and their effects, registered by path
// ("Prelabs/Projectile", "Prelabs/Treasure", the flare sheet, ...). Each is built inactive and activated at
// the end, so its components wake with their fields set, as a stored template would.
class MapPrelabs {
public:
    // Sorting orders of the map's layers (all in layer 0 except the sea).
    static constexpr int kSeaLayer = -100;
    static constexpr int kIslandOrder = 1;
    static constexpr int kGridOrder = 2;
    static constexpr int kTreasureOrder = 3;
    static constexpr int kProjectileOrder = 12;
    static constexpr int kEffectOrder = 14;
    static constexpr int kDamageTextOrder = 20;
    static constexpr int kFogOrder = 30;
    static constexpr int kRainOrder = 31;

    static void Register(engine::Scene& scene);
};

}  // namespace scene
