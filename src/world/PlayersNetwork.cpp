#include "world/PlayersNetwork.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Check.h"
#include "network/protocol/FrameHandlers.h"
#include "network/protocol/FrameScope.h"
#include "network/records/DataPlayers.h"
#include "scene/EightDirectionalAnimator.h"
#include "scene/LocalShipEvents.h"
#include "scene/MapEntity.h"
#include "scene/MapEvents.h"
#include "scene/PlayerController.h"
#include "scene/SpriteRendererFade.h"
#include "world/WebSocketConnection.h"

namespace world {

using namespace network;

namespace {

using network::MapEnemySchema;
using network::SchemaDictionary;
using network::SyncText;
using scene::LocalShipEvents;
using scene::MapEntity;
using scene::MapEvents;

template <class K, class V>
const SchemaDictionary<K, V>& OrEmpty(const std::optional<SchemaDictionary<K, V>>& d) {
    static const SchemaDictionary<K, V> empty;
    return d ? *d : empty;
}

std::string TextOf(const SyncText& t) { return t.value_or(std::string()); }

// The field handlers, in the order an add runs them.
const std::pair<std::string_view, PlayersNetwork::Handler> kHandlers[] = {
    {"tagMask", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.tagMask = r.tagMask; }},
    {"position", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) {
         s.GetTransform().SetPosition(r.position);
         s.GetTransform().SetZ(0);
     }},
    {"positionDirection", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetDirection(r.positionDirection); }},
    {"countdowns", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetCountdowns(OrEmpty(r.countdowns)); }},
    {"selectedCannonballItem", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetSelectedCannonballItem(TextOf(r.selectedCannonballItem)); }},
    {"selectedHarpoonItem", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetSelectedHarpoonItem(TextOf(r.selectedHarpoonItem)); }},
    {"items", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetItems(OrEmpty(r.items)); }},
    {"countdownLasts", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetCountdownLasts(OrEmpty(r.countdownLasts)); }},
    {"decksCount", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetDecksCount(r.decksCount); }},
    {"quests", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetQuests(OrEmpty(r.quests)); }},
    {"guildTag", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetGuildTag(TextOf(r.guildTag)); }},
    {"username", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetUsername(TextOf(r.username)); }},
    {"gold", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetCurrencies(r.gold, s.pearls); }},
    {"pearls", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetCurrencies(s.gold, r.pearls); }},
    {"hp", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetHp(r.hp, s.maxHp); }},
    {"maxHp", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetHp(s.hp, r.maxHp); }},
    {"lastAssaultedAt", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetLastAssaultedAt(r.lastAssaultedAt); }},
    // SetXp stores the level of any ship and the XP of the local one only
    {"maxXp", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetXp(s.levelXp, r.maxXp, s.level); }},
    {"level", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetXp(s.levelXp, s.maxXp, r.level); }},
    {"levelXp", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetXp(r.levelXp, s.maxXp, s.level); }},
    {"isRepairing", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetRepairing(r.isRepairing); }},
    {"mapEventsCount", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetMapEventsCount(r.mapEventsCount); }},
    {"pvpPoints", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetPvpPoints(r.pvpPoints); }},
    {"isAttacking", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetAttacking(r.isAttacking); }},
    {"loggingOutTime", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) {
         s.SetLoggingOutTime(static_cast<float>(r.loggingOutTime));
     }},
    {"calculatedGridPath", [](PlayersNetwork& n, MapEntity& s, const PlayerSchema& r) {
         n.SetPath(s, r.calculatedGridPath.value_or(SyncPath{}));
         if (!r.calculatedGridPath) s.calculatedGridPath.reset();
     }},
    {"speed", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.speed = r.speed; }},
    {"skinName", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetSkin(TextOf(r.skinName)); }},
    {"destroyedEffectName", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.destroyedEffectName = TextOf(r.destroyedEffectName); }},
    {"damagedEffectName", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.damagedEffectName = TextOf(r.damagedEffectName); }},
    {"enabledSpecials", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetEnabledSpecials(r.enabledSpecials); }},
    {"isHeavyDamaged", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetHeavyDamaged(r.isHeavyDamaged); }},
    {"mapId", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.mapId = r.mapId; }},
    {"targetId", [](PlayersNetwork& n, MapEntity& s, const PlayerSchema& r) {
         if (!r.targetId) return;
         s.targetId = *r.targetId;
         n.SetLocalTarget(s, PlayersNetwork::Find(*r.targetId));
     }},
    {"notifications", [](PlayersNetwork&, MapEntity& s, const PlayerSchema& r) { s.SetNotifications(OrEmpty(r.notifications)); }},
    {"enemies", [](PlayersNetwork& n, MapEntity& s, const PlayerSchema& r) {
         if (!r.enemies) return;
         std::vector<std::pair<std::string, engine::Handle<MapEntity>>> found;
         for (const auto& [key, value] : *r.enemies) found.emplace_back(key, PlayersNetwork::Find(key));
         n.SetLocalEnemies(s, std::move(found));
     }},
};

}  // namespace

std::string PlayersNetwork::LocalId() { return std::to_string(WebSocketConnection::me.id); }

void PlayersNetwork::SendCommand(const std::string& name, const nlohmann::ordered_json& args) {
    if (WebSocketConnection* session = client.Get()) session->SendCommand(name, args);
}

void PlayersNetwork::BuildPatchesActions() {
    patchesActions.assign(std::begin(kHandlers), std::end(kHandlers));
    handlerByIndex.fill(nullptr);
    const auto& table = PlayerSchema::Schema();
    for (const auto& [name, handler] : patchesActions) {
        const auto field = std::find_if(table.fields.begin(), table.fields.end(),
                                        [&](const SchemaField<PlayerSchema>& f) { return f.name == name; });
        TDR_CHECK(field != table.fields.end(), "a ship handler names no field of the ship record");
        handlerByIndex[static_cast<std::size_t>(field->sync.index)] = handler;
    }
}

void PlayersNetwork::Awake() {
    BuildPatchesActions();
    if (WebSocketConnection* session = client.Get()) session->Handlers().ships = this;
}

void PlayersNetwork::OnDestroy() {
    if (WebSocketConnection* session = client.Get())
        if (session->Handlers().ships == this) session->Handlers().ships = nullptr;
}

PlayersNetwork::Handler PlayersNetwork::FindHandler(std::string_view fieldName) const {
    for (const auto& [name, handler] : patchesActions)
        if (name == fieldName) return handler;
    return nullptr;
}

void PlayersNetwork::AddShip(const std::string& id, const PlayerSchema& record) {
    engine::Scene& scene = GetScene();
    // a repeated add replaces the ship: the old object goes at once so nothing keeps it untracked
    if (auto it = players.find(id); it != players.end()) {
        if (MapEntity* old = it->second.Get()) {
            old->Object().SetName("");
            old->Object().SetActive(false);
            scene.Destroy(&old->Object());
        }
        players.erase(it);
    } else if (!limit.Admit(players.size(), id)) {
        return;
    }
    engine::SceneObject* object = scene.templates.Instantiate(scene, playerPrelab);
    MapEntity* ship = object ? object->GetComponent<MapEntity>() : nullptr;
    if (!ship) {
        engine::Log::Error("Ship template without a ship entity: " + playerPrelab);
        if (object) scene.Destroy(object);
        return;
    }
    object->SetName(id);
    players[id] = ship;
    ship->id = id;
    ship->entityType = TextOf(record.entityType);

    engine::SpriteRenderer* design = ship->designSr.Get();
    auto& fade = object->AddComponent<scene::SpriteRendererFade>();
    engine::Handle<scene::SpriteRendererFade> fadeHandle(&fade);
    fade.Begin(scene::SpriteRendererFade::kFadeIn, design, 1.0f, [fadeHandle, &scene] {
        if (auto* f = fadeHandle.Get()) scene.Destroy(f);
    });

    const bool local = TextOf(record.id) == LocalId();
    ship->SetIsLocal(local);
    ship->SetRippleEffect((record.tagMask & MapEntity::kTagRipple) != 0);
    engine::Transform& t = object->transform;
    if (record.tagMask & MapEntity::kTagLargeShip)
        t.SetLocalScale({1.1f, 1.1f});
    else if (record.tagMask & MapEntity::kTagSmallShip)
        t.SetLocalScale({0.8f, 0.8f});
    if (auto* animator = ship->animator.Get()) animator->LoadDesign(TextOf(record.skinName));
    ship->speed = record.speed;
    ship->ApplySortingOrders(TextOf(record.entityType), local);
    ship->SetDirection(record.positionDirection.Normalized());
    t.SetLocalPosition(record.position);
    t.SetZ(0);
    object->SetParent(&Object(), true);
    if (local) {
        // the input needs the design's object; the registry knows its local ship either way
        if (design) design->Object().AddComponent<scene::PlayerController>().playersNetwork = this;
        myLocalMapEntity = ship;
    }
    engine::Handle<MapEntity> alive(ship);
    for (const auto& [name, handler] : patchesActions) {
        if (!alive) return;
        handler(*this, *ship, record);
    }
    bool hidden = (record.enabledSpecials & MapEntity::kSpecialInvisibility) != 0 && !local;
    MapEvents::shipIconAdded.Raise(id, t.LocalPosition(), ship->entityType == "npc", local, hidden);
}

void PlayersNetwork::RemoveShip(const std::string& id, const PlayerSchema& record) {
    auto it = players.find(id);
    if (it == players.end()) return;
    MapEntity* ship = it->second.Get();
    if (!ship) {
        players.erase(it);
        return;
    }
    engine::Scene& scene = GetScene();
    const bool local = id == LocalId();
    if (record.hp == 0 && !ship->destroyedEffectName.empty()) {
        engine::Transform& t = ship->GetTransform();
        scene.templates.Instantiate(scene, "Prelabs/" + ship->destroyedEffectName, t.Position(), t.Rotation());
        if (local) {
            LocalShipEvents::hpChanged.Raise(0, ship->maxHp);
            LocalShipEvents::destroyed.Raise();
        }
    }
    engine::SceneObject& object = ship->Object();
    auto& fade = object.AddComponent<scene::SpriteRendererFade>();
    engine::Handle<engine::SceneObject> objectHandle(&object);
    fade.Begin(scene::SpriteRendererFade::kFadeOut, ship->designSr.Get(), 1.0f, [objectHandle, &scene] {
        if (auto* o = objectHandle.Get()) scene.Destroy(o);
    });
    const bool npc = ship->entityType == "npc";
    players.erase(it);
    MapEvents::shipIconRemoved.Raise(id, npc, ship->isLocal);
}

void PlayersNetwork::Reset() {
    limit.Reset();
    myLocalMapEntity = nullptr;
    if (IsAlive()) {
        for (auto& [id, handle] : players)
            if (MapEntity* ship = handle.Get()) {
                ship->Object().SetActive(false);
                ship->GetScene().Destroy(&ship->Object());
            }
    }
    MapEvents::shipIconsCleared.Raise();
    players.clear();
    patching = nullptr;
}

void PlayersNetwork::SetLocalTarget(MapEntity& ship, MapEntity* target) {
    if (MapEntity* me = myLocalMapEntity.Get(); me == &ship) me->target = target;
}

void PlayersNetwork::SetLocalEnemies(MapEntity& ship, std::vector<std::pair<std::string, engine::Handle<MapEntity>>> enemies) {
    if (MapEntity* me = myLocalMapEntity.Get(); me == &ship) me->enemies = std::move(enemies);
}

void PlayersNetwork::SetPath(MapEntity& ship, SyncPath path) {
    ship.calculatedGridPath = std::move(path);
    ship.currentPathIndex = 0;
}

bool PlayersNetwork::BeginPatch(std::string_view id) {
    patching = Find(id);
    return static_cast<bool>(patching);
}

bool PlayersNetwork::BeginPatch(std::string_view, std::uint64_t key) {
    patching = players.FindByKey(key);
    return static_cast<bool>(patching);
}

void PlayersNetwork::ApplyPatch(const SchemaField<PlayerSchema>& field, PlayerSchema& record) {
    MapEntity* ship = patching.Get();
    if (!ship) return;
    if (Handler h = handlerByIndex[static_cast<std::size_t>(field.sync.index)]) h(*this, *ship, record);
}

bool PlayersNetwork::ReadPatchBody(network::FrameScope& scope) {
    scope.ReadPatches(*this);
    return true;
}

}  // namespace world
