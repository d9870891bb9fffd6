#include "scene/MapProjectile.h"

#include <algorithm>

#include "engine/Delayed.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "scene/ShipRegistry.h"
#include "scene/DesignPivot.h"
#include "scene/MapDamageText.h"
#include "scene/MapEntity.h"
#include "scene/MapEntityTargetRing.h"
#include "scene/MapSfx.h"
#include "scene/ProjectileWaterHit.h"
#include "scene/TargetRingType.h"

namespace scene {

float MapProjectile::ArcHeightFor(float distance) {
    return MIN_ARC_HEIGHT + (MAX_ARC_HEIGHT - MIN_ARC_HEIGHT) * std::min(distance / ARC_FULL_DISTANCE, 1.0f);
}

float MapProjectile::FlightTimeFor(float distance, float shotSpeed, float fixedStep) {
    return std::max(fixedStep, distance / std::max(shotSpeed, 0.01f));
}

void MapProjectile::Awake() {
    spriteRenderer = Object().GetComponent<engine::SpriteRenderer>();
    // whatever the server sends, no projectile outlives a minute
    GetScene().Destroy(&Object(), kMaxLife);
}

void MapProjectile::ShowSprite(bool shown) {
    if (engine::SpriteRenderer* sr = spriteRenderer.Get()) sr->SetEnabled(shown);
}

void MapProjectile::Launch() {
    engine::Scene& scene = GetScene();
    MapEntity* from = ShipRegistry::Find(ownerId);
    MapEntity* to = ShipRegistry::Find(targetId);
    owner = from;
    targetEntity = to;
    if (!from || !to) {
        scene.Destroy(&Object());
        return;
    }
    if (engine::SpriteRenderer* sr = spriteRenderer.Get())
        if (scene.resources) sr->SetSprite(scene.resources->LoadSprite("Textures/" + skinName));

    tPosition = to->GetTransform().Position();
    engine::Vec2 start = from->GetTransform().Position();
    DesignPivot* pivot = from->Object().GetComponentInChildren<DesignPivot>(true);
    if (pivot && pivot->designData) {
        bool mirrored = false;
        start = pivot->GetMuzzlePosition(tPosition, mirrored);
        engine::SpriteRenderer* design = from->designSr.Get();
        if (mirrored && design) {
            // the shot starts behind the hull until it leaves the design's sprite
            auto& group = Object().AddComponent<engine::SortingGroup>();
            group.sortingLayer = design->sortingLayer;
            group.sortingOrder = design->sortingOrder - 1;
            behindShipGroup = &group;
        }
    }
    GetTransform().SetPosition(start);
    startPosition = start;
    float d = engine::Vec2::Distance(start, tPosition);
    arcHeight = ArcHeightFor(d);
    flightElapsed = 0;
    nextTrailTime = 0;
    flightTime = FlightTimeFor(d, speed, static_cast<float>(scene.time.fixedDeltaTime));

    SpawnBeforeEffect();
    SpawnTrajectoryEffect();
    if (IsLobbed()) SpawnFlare();
    isFlying = true;
    soundObject = MapSfx::PlayOnce(scene, mapSfxPrelab, "Sounds/" + soundName, Object().Parent());
}

void MapProjectile::FixedUpdate() {
    float dt = static_cast<float>(GetTime().fixedDeltaTime);
    if (!isFlying) {
        FollowTarget();
        return;
    }
    if (!targetEntity) targetEntity = ShipRegistry::Find(targetId);
    if (MapEntity* to = targetEntity.Get()) tPosition = to->GetTransform().Position();
    if (IsLobbed()) LobbedStep(dt);
    else StraightStep(dt);
    if (behindShipGroup) KeepBehindShip();
}

void MapProjectile::LobbedStep(float dt) {
    flightElapsed += dt;
    float t = engine::Clamp01(flightTime > 0 ? flightElapsed / flightTime : 1.0f);
    engine::Vec2 p = startPosition + (tPosition - startPosition) * t;
    p.y += (1 - t) * t * 4 * arcHeight;
    GetTransform().SetPosition(p);
    ShowSprite(t < 1);
    if (flightElapsed >= nextTrailTime) {
        SpawnTrail(p);
        nextTrailTime = flightElapsed + FLARE_TRAIL_INTERVAL;
    }
    if (t >= 1) {
        isFlying = false;
        HideFlareLater();
    }
}

void MapProjectile::StraightStep(float dt) {
    engine::Vec2 p = GetTransform().Position();
    engine::Vec2 d = tPosition - p;
    float a = d.Length();
    ShowSprite(a > kArriveDistance);
    if (a > kArriveDistance) {
        // never past the target: a fast shot lands instead of swinging around it
        GetTransform().SetPosition(p + d / a * std::min(speed * dt, a));
    } else {
        isFlying = false;
    }
}

void MapProjectile::KeepBehindShip() {
    MapEntity* from = owner.Get();
    engine::SpriteRenderer* design = from ? from->designSr.Get() : nullptr;
    bool inside = false;
    if (design && design->GetSprite()) {
        engine::Vec2 local = design->GetTransform().InverseTransformPoint(GetTransform().Position());
        const auto& s = *design->GetSprite();
        engine::Vec2 size = s.WorldSize();
        engine::Vec2 min{-s.pivot.x * size.x, -s.pivot.y * size.y};
        inside = local.x >= min.x && local.y >= min.y && local.x <= min.x + size.x && local.y <= min.y + size.y;
    }
    if (inside) return;
    if (engine::SortingGroup* group = behindShipGroup.Get()) {
        group->SetEnabled(false);
        GetScene().Destroy(group);
    }
    behindShipGroup.Reset();
}

void MapProjectile::FollowTarget() {
    MapEntity* to = targetEntity.Get();
    if (!to) return;
    engine::Vec2 at = to->GetTransform().Position();
    for (auto* h : {&damageTextObject, &beforeEffectObject, &afterEffectObject, &trajectoryEffectObject})
        if (engine::SceneObject* o = h->Get()) o->transform.SetPosition(at);
}

void MapProjectile::SpawnBeforeEffect() {
    if (beforeEffectName.empty()) return;
    engine::Scene& scene = GetScene();
    engine::SceneObject* fx = scene.templates.Instantiate(scene, "Prelabs/" + beforeEffectName, &Object());
    if (!fx) return;
    fx->SetParent(&Object(), false);
    beforeEffectObject = fx;
    scene.Destroy(fx, kEffectLife);
}

void MapProjectile::SpawnTrajectoryEffect() {
    if (trajectoryEffectName.empty()) return;
    engine::Scene& scene = GetScene();
    engine::SceneObject* fx = scene.templates.Instantiate(scene, "Prelabs/" + trajectoryEffectName, &Object());
    if (!fx) return;
    fx->SetParent(&Object(), false);
    trajectoryEffectObject = fx;
}

void MapProjectile::SpawnFlare() {
    engine::Scene& scene = GetScene();
    if (!scene.templates.Has(FLARE_SHEET_PATH)) return;  // no flare and no trail
    flareTemplate = FLARE_SHEET_PATH;
    engine::SceneObject* flare = scene.templates.Instantiate(scene, flareTemplate);
    if (!flare) return;
    flare->transform.SetPosition(GetTransform().Position());
    flare->SetParent(&Object(), true);
    engine::SpriteRenderer* own = spriteRenderer.Get();
    if (auto* sr = flare->GetComponentInChildren<engine::SpriteRenderer>(true); sr && own) {
        sr->sortingLayer = own->sortingLayer;
        sr->sortingOrder = own->sortingOrder + 1;
    }
    flareObject = flare;
}

void MapProjectile::SpawnTrail(engine::Vec2 at) {
    if (flareTemplate.empty()) return;
    engine::Scene& scene = GetScene();
    engine::SceneObject* copy = scene.templates.Instantiate(scene, flareTemplate);
    if (!copy) return;
    copy->transform.SetPosition(at);
    copy->transform.SetLocalScale({FLARE_TRAIL_SCALE, FLARE_TRAIL_SCALE});
    engine::SpriteRenderer* own = spriteRenderer.Get();
    if (auto* sr = copy->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        sr->color = {1, 1, 1, FLARE_TRAIL_ALPHA};
        if (own) {
            sr->sortingLayer = own->sortingLayer;
            sr->sortingOrder = own->sortingOrder - 1;
        }
    }
    scene.Destroy(copy, FLARE_TRAIL_LIFETIME);
}

void MapProjectile::SpawnAfterEffect() {
    if (afterEffectName.empty()) return;
    engine::Scene& scene = GetScene();
    engine::SceneObject* fx = scene.templates.Instantiate(scene, "Prelabs/" + afterEffectName, tPosition, 0);
    if (!fx) return;
    afterEffectObject = fx;
    scene.Destroy(fx, kEffectLife);
}

void MapProjectile::SpawnDamageText() {
    engine::Scene& scene = GetScene();
    engine::SceneObject* text = scene.templates.Instantiate(scene, damageTextPrelab, tPosition, 0);
    if (!text) return;
    damageTextObject = text;
    if (auto* dt = text->GetComponent<MapDamageText>()) dt->Setup(static_cast<float>(damage), damageBoost);
}

void MapProjectile::SpawnWaterHit() {
    engine::Scene& scene = GetScene();
    engine::SceneObject* splash = scene.templates.Instantiate(scene, projectileWaterHitPrelab, tPosition, 0);
    if (!splash) return;
    if (auto* hit = splash->GetComponent<ProjectileWaterHit>()) hit->soundName = "e2";
}

void MapProjectile::HideParabolicFlareAnimation() {
    if (engine::SceneObject* flare = flareObject.Get()) flare->SetActive(false);
}

void MapProjectile::HideFlareLater() {
    StartRoutine(engine::DelayedCall(FLARE_HIDE_DELAY, [this] { HideParabolicFlareAnimation(); }));
}

void MapProjectile::Finish() {
    ShowSprite(false);
    HideFlareLater();
    if (isFinished) {
        SpawnDamageText();
        SpawnWaterHit();
        SpawnAfterEffect();
    }
    MapEntity* from = owner.Get();
    if (!isLocal && from && targetIsMe)
        if (MapEntityTargetRing* ring = from->targetRing.Get()) ring->Show(TargetRingType::Enemy);
    GetScene().Destroy(&Object(), kEffectLife);
}

}  // namespace scene
