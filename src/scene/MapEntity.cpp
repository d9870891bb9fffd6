#include "scene/MapEntity.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/RichMarkup.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "scene/EightDirectionalAnimator.h"
#include "scene/LocalShipEvents.h"
#include "scene/MapEntityTargetRing.h"
#include "scene/ParticleSheetPlayer.h"

namespace scene {

void MapEntity::Awake() {
    if (auto* fill = progressBarProgressBg.Get()) repairingOriginalMaterial = fill->material;
    if (!animator)
        if (auto* design = designSr.Get()) animator = design->GetComponent<EightDirectionalAnimator>();
}

void MapEntity::SetIsLocal(bool local) {
    isLocal = local;
    if (!local) return;
    if (auto* design = designSr.Get()) design->Object().SetTag("Me");
    if (auto* ring = targetRing.Get()) ring->Show(TargetRingType::Me);
}

void MapEntity::SetSkin(const std::string& skin) {
    skinName = skin;
    if (auto* a = animator.Get()) a->LoadDesign(skin);
}

void MapEntity::SetDirection(engine::Vec2 direction) {
    if (auto* a = animator.Get()) a->SetDirection(direction);
}

void MapEntity::SetUsername(const std::string& name) {
    username = name;
    auto* label = usernameText.Get();
    if (!label) return;
    // names and tags are the players' own text: escaped so they cannot restyle the label
    std::string prefix = guildTag.empty() ? std::string()
                                          : "<color=yellow>[" + engine::markup::Escape(guildTag) + "]</color> ";
    label->SetText(prefix + engine::markup::Escape(name));
    if (entityType == "npc") label->color = npcUsernameColor;
}

void MapEntity::SetGuildTag(const std::string& tag) {
    guildTag = tag;
    SetUsername(username);
    if (isLocal) LocalShipEvents::guildTagChanged.Raise();
}

void MapEntity::SetHp(std::uint32_t value, std::uint32_t max) {
    hp = value;
    maxHp = max;
    if (isLocal) {
        LocalShipEvents::hpChanged.Raise(hp, maxHp);
        LocalShipEvents::repairChanged.Raise();
    }
    auto* fill = progressBarProgressBg.Get();
    if (!fill) return;
    float x = maxHp == 0 ? 0.0f : std::min(1.0f, static_cast<float>(std::min(hp, maxHp)) / static_cast<float>(maxHp));
    engine::Transform& t = fill->GetTransform();
    t.SetLocalScale({x, t.LocalScale().y});
    t.SetLocalPosition({(1 - x) * -0.5f, t.LocalPosition().y});
}

void MapEntity::SetXp(std::uint32_t xp, std::uint32_t max, std::uint8_t lvl) {
    level = lvl;
    if (!isLocal) return;
    maxXp = max;
    levelXp = xp;
    LocalShipEvents::xpChanged.Raise(levelXp, maxXp, level);
}

void MapEntity::SetCurrencies(std::uint64_t goldValue, std::uint32_t pearlsValue) {
    gold = goldValue;
    pearls = pearlsValue;
    if (isLocal) LocalShipEvents::currenciesChanged.Raise(gold, pearls);
}

void MapEntity::SetAttacking(bool value) {
    isAttacking = value;
    if (!isLocal) return;
    LocalShipEvents::startAttackChanged.Raise();
    LocalShipEvents::stopAttackChanged.Raise();
}

void MapEntity::SetRepairing(bool value) {
    isRepairing = value;
    if (auto* fill = progressBarProgressBg.Get()) {
        fill->material = value ? repairingEffectMaterial : repairingOriginalMaterial;
        fill->color = value ? repairingColor : repairingOriginalColor;
    }
    if (isLocal) LocalShipEvents::repairChanged.Raise();
}

void MapEntity::SetHeavyDamaged(bool value) {
    isHeavyDamaged = value;
    if (auto* fx = damageEffect.Get()) fx->SetActive(value && damagedEffectName == "v_damage_fire");
}

void MapEntity::SetRippleEffect(bool value) {
    hasRippleEffect = value;
    if (auto* fx = rippleEffect.Get()) fx->SetActive(value);
}

std::uint64_t MapEntity::AbsoluteDifference(std::uint64_t unixMs, std::int64_t now) {
    std::uint64_t n = now < 0 ? 0 : static_cast<std::uint64_t>(now);
    return unixMs >= n ? unixMs - n : n - unixMs;
}

std::int64_t MapEntity::NowUnixMs() const {
    static engine::SystemClock systemClock;
    const engine::Clock* clock = GetScene().clock;
    return (clock ? clock : &systemClock)->UnixMillis();
}

void MapEntity::SetLastAssaultedAt(std::uint64_t unixMs) {
    lastAssaultedAt = unixMs;
    if (AbsoluteDifference(unixMs, NowUnixMs()) > 2000) return;
    if (auto* fx = boardEffect.Get())
        if (auto* player = fx->GetComponent<ParticleSheetPlayer>()) player->Play();
}

void MapEntity::SetEnabledSpecials(std::uint32_t value) {
    enabledSpecials = value;
    ApplyInvisibility((value & kSpecialInvisibility) != 0);
    engine::SceneObject* parent = specialEffects.Get();
    ToggleSpecialEffect(parent, kSpecialSpeedBoost, "Prelabs/v_boost_speed", "v_boost_speed");
    ToggleSpecialEffect(parent, kSpecialHealing, "Prelabs/v_healing_splash", "v_healing_splash");
    ToggleSpecialEffect(parent, kSpecialAnchor, "Prelabs/v_anchor_of_fury", "v_anchor_of_fury");
    if (!isLocal) return;
    LocalShipEvents::gunpowderBarrelChanged.Raise();
    LocalShipEvents::armorPlateChanged.Raise();
}

void MapEntity::SetItems(const Dictionary<std::int64_t>& value) {
    if (!isLocal) return;
    items = value;
    LocalShipEvents::cannonBallsChanged.Raise();
    LocalShipEvents::harpoonsChanged.Raise();
    LocalShipEvents::gunpowderBarrelChanged.Raise();
    LocalShipEvents::armorPlateChanged.Raise();
    LocalShipEvents::specialChanged.Raise();
}

void MapEntity::SetSelectedCannonballItem(const std::string& item) {
    if (!isLocal) return;
    selectedCannonballItem = item;
    LocalShipEvents::cannonBallsChanged.Raise();
}

void MapEntity::SetSelectedHarpoonItem(const std::string& item) {
    if (!isLocal) return;
    selectedHarpoonItem = item;
    LocalShipEvents::harpoonsChanged.Raise();
}

void MapEntity::SetCountdowns(const Dictionary<std::int64_t>& value) {
    if (!isLocal) return;
    countdowns = value;
    if (!countdownLasts.empty()) SetCountdownLasts(Dictionary<std::int64_t>(countdownLasts));
}

void MapEntity::SetCountdownLasts(const Dictionary<std::int64_t>& value) {
    if (!isLocal) return;
    countdownLasts = value;
    StartCountdownRefresher();
}

void MapEntity::SetQuests(const Dictionary<std::string>& value) {
    if (!isLocal) return;
    quests = value;
    LocalShipEvents::questsChanged.Raise();
}

void MapEntity::SetNotifications(const Dictionary<network::MapNotificationSchema>& value) {
    if (!isLocal) return;
    notifications = value;
    LocalShipEvents::notificationsChanged.Raise();
}

void MapEntity::SetLoggingOutTime(float value) {
    loggingOutTime = value;
    LocalShipEvents::loggingOutChanged.Raise();
}

void MapEntity::SetDecksCount(std::uint32_t count) {
    decksCount = count;
    BuildExtendedDecks(count);
}

void MapEntity::SetMapEventsCount(std::uint8_t count) {
    if (isLocal) LocalShipEvents::mapEventsCountChanged.Raise(count);
}

void MapEntity::SetPvpPoints(std::uint32_t points) {
    pvpPoints = points;
    if (isLocal) LocalShipEvents::pvpPointsChanged.Raise(points);
}

void MapEntity::SelectTarget(MapEntity* other) {
    if (MapEntity* previous = currentSelectedTarget.Get())
        if (auto* ring = previous->targetRing.Get()) ring->Hide();
    currentSelectedTarget = other;
    if (other)
        if (auto* ring = other->targetRing.Get()) ring->Show(TargetRingType::Selection);
}

bool MapEntity::IsWithinRange(engine::Vec2 a, engine::Vec2 b, float r) {
    engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y <= r * r;
}

}  // namespace scene
