#pragma once

namespace engine {
class Scene;
}

namespace scene {

// The ship template ("Prelabs/Player") and the ships' ability effects ("Prelabs/v_boost_speed",
// "Prelabs/v_healing_splash", "Prelabs/v_anchor_of_fury"), registered by path. Each is built inactive and
// activated at the end, so its components wake with their references set.
//
// Ship layout: root [MapEntity]
//   Design [SpriteRenderer, EightDirectionalAnimator, DesignPivot, BoxCollider2D trigger; tag "MapEntity"]
//     Cannon0..3, Tortuga [tag "TortugaEffect"], DamageEffect [tag "DamageEffect"]
//   HpBar / Background, Fill;  Username [TextMesh];  TargetRing [MapEntityTargetRing];  Ripple;
//   BoardEffect [ParticleSheetPlayer];  ExtendedDecks;  SpecialEffects
class ShipPrelabs {
public:
    static constexpr const char* kShip = "Prelabs/Player";
    static constexpr float kHullSize = 0.8f;     // collider side in world units
    static constexpr float kBarHeight = 0.62f;   // HP bar above the hull
    static constexpr float kNameHeight = -0.62f; // name under the hull

    static void Register(engine::Scene& scene);
};

}  // namespace scene
