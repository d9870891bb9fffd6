#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "network/protocol/MapNotificationSchema.h"
#include "network/protocol/SchemaDictionary.h"
#include "network/protocol/SchemaField.h"
#include "scene/MapEntityTargetRing.h"
#include "scene/TargetRingType.h"

namespace scene {

class EightDirectionalAnimator;

// One ship on the map (local, another player's or a non-player one): a copy of its synced state, the walk
// along its server path on the fixed step, and its look (design, name, HP bar, ring, decks, effects).
// For the local ship the setters also forward the new state to the HUD.
class MapEntity : public engine::Component {
public:
    using Path = network::SyncPath;
    template <class V>
    using Dictionary = network::SchemaDictionary<std::string, V>;

    static constexpr std::uint32_t kSpecialGunpowderBarrel = 1;
    static constexpr std::uint32_t kSpecialArmorPlate = 2;
    static constexpr std::uint32_t kSpecialInvisibility = 4;
    static constexpr std::uint32_t kSpecialSpeedBoost = 8;
    static constexpr std::uint32_t kSpecialHealing = 16;
    static constexpr std::uint32_t kSpecialAnchor = 32;
    static constexpr std::uint32_t kTagLargeShip = 1;
    static constexpr std::uint32_t kTagSmallShip = 2;
    static constexpr std::uint32_t kTagRipple = 4;

    // Synced copies.
    std::string id;
    std::string username;
    std::string skinName;
    std::string destroyedEffectName;
    std::string damagedEffectName;
    std::string guildTag;
    std::string targetId;
    std::string selectedCannonballItem;
    std::string selectedHarpoonItem;
    std::string entityType;
    std::uint8_t level = 0;
    std::uint32_t mapId = 0;
    std::uint32_t hp = 0, maxHp = 0, maxXp = 0, levelXp = 0, pearls = 0, pvpPoints = 0;
    std::uint32_t enabledSpecials = 0;
    std::uint32_t tagMask = 0;
    std::uint32_t decksCount = 0;
    std::int32_t currentPathIndex = 0;
    std::uint64_t lastAssaultedAt = 0;
    std::uint64_t gold = 0;
    float speed = 0;
    float loggingOutTime = 0;
    bool isRepairing = false, isAttacking = false, isHeavyDamaged = false, hasRippleEffect = false;

    // Template references.
    engine::Handle<engine::SceneObject> rippleEffect, damageEffect, boardEffect, extendedDecks, specialEffects;
    std::shared_ptr<engine::Material> repairingOriginalMaterial;
    engine::Color repairingOriginalColor{0.2f, 0.85f, 0.2f, 1};
    engine::Color repairingColor{0.3f, 0.8f, 1, 1};
    engine::Color npcUsernameColor{1, 0.65f, 0.3f, 1};
    std::shared_ptr<engine::Material> repairingEffectMaterial;
    engine::Handle<engine::SpriteRenderer> designSr;

    // Run-time state.
    engine::Handle<MapEntity> currentSelectedTarget;
    engine::Handle<EightDirectionalAnimator> animator;
    std::optional<Path> calculatedGridPath;
    bool isLocal = false;
    engine::Handle<engine::SpriteRenderer> progressBarBg, progressBarProgressBg;
    engine::Handle<MapEntityTargetRing> targetRing;
    engine::Handle<engine::TextMesh> usernameText;
    engine::Handle<MapEntity> target;
    std::vector<std::pair<std::string, engine::Handle<MapEntity>>> enemies;  // none: not on the map
    Dictionary<network::MapNotificationSchema> notifications;
    Dictionary<std::int64_t> items;
    Dictionary<std::string> quests;
    Dictionary<std::int64_t> countdowns;
    Dictionary<std::int64_t> countdownLasts;
    std::map<std::string, std::int32_t> countdownTimers;
    engine::RoutineScheduler::Id countdownRoutine = 0;

    void SetIsLocal(bool local);
    void SetSkin(const std::string& skin);
    void SetDirection(engine::Vec2 direction);
    void SetUsername(const std::string& name);
    void SetGuildTag(const std::string& tag);
    void SetHp(std::uint32_t value, std::uint32_t max);
    void SetXp(std::uint32_t xp, std::uint32_t max, std::uint8_t lvl);
    void SetCurrencies(std::uint64_t goldValue, std::uint32_t pearlsValue);
    void SetAttacking(bool value);
    void SetRepairing(bool value);
    void SetHeavyDamaged(bool value);
    void SetRippleEffect(bool value);
    void SetLastAssaultedAt(std::uint64_t unixMs);
    void SetEnabledSpecials(std::uint32_t value);
    void SetItems(const Dictionary<std::int64_t>& value);
    void SetSelectedCannonballItem(const std::string& item);
    void SetSelectedHarpoonItem(const std::string& item);
    void SetCountdowns(const Dictionary<std::int64_t>& value);
    void SetCountdownLasts(const Dictionary<std::int64_t>& value);
    void SetQuests(const Dictionary<std::string>& value);
    void SetNotifications(const Dictionary<network::MapNotificationSchema>& value);
    void SetLoggingOutTime(float value);
    void SetDecksCount(std::uint32_t count);
    void SetMapEventsCount(std::uint8_t count);
    void SetPvpPoints(std::uint32_t points);
    void ApplySortingOrders(const std::string& type, bool isMe);
    void SelectTarget(MapEntity* other);
    std::int32_t GetCountdownRemainingMs(const std::string& key) const;
    static bool IsWithinRange(engine::Vec2 a, engine::Vec2 b, float r);

    void BuildExtendedDecks(std::uint32_t count);
    void ToggleSpecialEffect(engine::SceneObject* parent, std::uint32_t bit, const std::string& templatePath,
                             const std::string& childName);
    void ApplyInvisibility(bool on);
    // Current Unix time in ms from the scene's clock.
    std::int64_t NowUnixMs() const;
    // |a - b| of an unsigned time and now, without wrapping for a time in the past.
    static std::uint64_t AbsoluteDifference(std::uint64_t unixMs, std::int64_t now);

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Routine CountdownRefresher();
    void StartCountdownRefresher();
    void WalkPath(float dt);
};

}  // namespace scene
