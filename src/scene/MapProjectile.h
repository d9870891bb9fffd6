#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Renderable.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace scene {

class MapEntity;

// One shot in flight between two ships: straight at constant speed, or lobbed on a parabola with a flare and
// a trail. The registry copies the add record in and launches it, then copies the removal record in and
// finishes it, which shows the hit.
class MapProjectile : public engine::Component {
public:
    static constexpr std::uint8_t PARABOLIC_FLAG = 8;
    static constexpr const char* FLARE_SHEET_PATH = "Textures/vfx/projectile_flare/ProjectileFlare_Sheet";
    static constexpr float FLARE_HIDE_DELAY = 0.2f;
    static constexpr float MIN_ARC_HEIGHT = 0.05f;
    static constexpr float MAX_ARC_HEIGHT = 2.0f;
    static constexpr float ARC_FULL_DISTANCE = 6.0f;
    static constexpr float FLARE_TRAIL_INTERVAL = 0.06f;
    static constexpr float FLARE_TRAIL_LIFETIME = 0.18f;
    static constexpr float FLARE_TRAIL_SCALE = 0.22f;
    static constexpr float FLARE_TRAIL_ALPHA = 0.35f;
    static constexpr double kMaxLife = 60;
    static constexpr double kEffectLife = 1;
    static constexpr float kArriveDistance = 0.1f;

    // Template references.
    std::string mapSfxPrelab = "Prelabs/MapSfx";
    std::string damageTextPrelab = "Prelabs/MapDamageText";
    std::string projectileWaterHitPrelab = "Prelabs/ProjectileWaterHit";

    // Copied from the synced record.
    std::string soundName, beforeEffectName, afterEffectName, trajectoryEffectName, ownerId, targetId, skinName;
    bool isFinished = false;
    bool isLocal = false;
    bool targetIsMe = false;
    float speed = 0;
    std::int32_t damage = 0;
    std::uint8_t damageBoost = 0;

    // Flight state.
    float arcHeight = 2;
    engine::Vec2 startPosition;
    float flightTime = 0;
    float flightElapsed = 0;
    float nextTrailTime = 0;
    engine::Vec2 tPosition;

    // Spawned objects.
    engine::Handle<engine::SceneObject> soundObject, damageTextObject, beforeEffectObject, trajectoryEffectObject,
        afterEffectObject, flareObject;
    std::string flareTemplate;  // empty until loaded, or when missing

    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<MapEntity> owner, targetEntity;
    engine::Handle<engine::SortingGroup> behindShipGroup;
    bool isFlying = false;

    void Launch();
    void Finish();
    void HideParabolicFlareAnimation();

    // 0.05 at distance 0, rising to 2 at 6 units and beyond.
    static float ArcHeightFor(float distance);
    // At least one fixed step; a standing shot (speed 0) flies at 0.01 units per second.
    static float FlightTimeFor(float distance, float speed, float fixedStep);
    bool IsLobbed() const { return (damageBoost & PARABOLIC_FLAG) != 0; }

    void Awake() override;
    void FixedUpdate() override;

private:
    void LobbedStep(float dt);
    void StraightStep(float dt);
    void KeepBehindShip();
    void FollowTarget();
    void ShowSprite(bool shown);
    void SpawnBeforeEffect();
    void SpawnTrajectoryEffect();
    void SpawnFlare();
    void SpawnTrail(engine::Vec2 at);
    void SpawnAfterEffect();
    void SpawnDamageText();
    void SpawnWaterHit();
    void HideFlareLater();
};

}  // namespace scene
