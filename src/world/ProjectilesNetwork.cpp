#include "world/ProjectilesNetwork.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "network/protocol/FrameHandlers.h"
#include "world/WebSocketConnection.h"
#include "scene/MapEntity.h"
#include "scene/MapProjectile.h"
#include "world/PlayersNetwork.h"

namespace world {

using namespace network;

namespace {
std::string TextOf(const SyncText& t) { return t.value_or(""); }


WebSocketConnection* SessionOf(engine::Component& c) {
    if (auto* s = c.Object().GetComponent<WebSocketConnection>()) return s;
    return c.GetScene().FindObjectOfType<WebSocketConnection>(true);
}
}  // namespace

bool ProjectilesNetwork::IsLocalShip(const std::string& id) {
    PlayersNetwork* ships = playersNetwork.Get();
    if (!ships) {
        ships = GetScene().FindObjectOfType<PlayersNetwork>(true);
        playersNetwork = ships;
    }
    scene::MapEntity* me = ships ? ships->myLocalMapEntity.Get() : nullptr;
    return me && me->id == id;
}

void ProjectilesNetwork::BuildPatchActions() {
    using scene::MapProjectile;
    patchesActions.clear();
    patchesActions.emplace_back("ownerId", [this](MapProjectile& p, const ProjectileSchema& r) {
        p.ownerId = TextOf(r.ownerId);
        p.isLocal = IsLocalShip(p.ownerId);
    });
    patchesActions.emplace_back("targetId", [this](MapProjectile& p, const ProjectileSchema& r) {
        p.targetId = TextOf(r.targetId);
        p.targetIsMe = IsLocalShip(p.targetId);
    });
    patchesActions.emplace_back("speed", [](MapProjectile& p, const ProjectileSchema& r) { p.speed = r.speed; });
    patchesActions.emplace_back("skinName", [](MapProjectile& p, const ProjectileSchema& r) { p.skinName = TextOf(r.skinName); });
    patchesActions.emplace_back("damage", [](MapProjectile& p, const ProjectileSchema& r) { p.damage = r.damage; });
    patchesActions.emplace_back("soundName", [](MapProjectile& p, const ProjectileSchema& r) { p.soundName = TextOf(r.soundName); });
    patchesActions.emplace_back("beforeEffectName", [](MapProjectile& p, const ProjectileSchema& r) {
        p.beforeEffectName = TextOf(r.beforeEffectName);
    });
    patchesActions.emplace_back("afterEffectName", [](MapProjectile& p, const ProjectileSchema& r) {
        p.afterEffectName = TextOf(r.afterEffectName);
    });
    patchesActions.emplace_back("trajectoryEffectName", [](MapProjectile& p, const ProjectileSchema& r) {
        p.trajectoryEffectName = TextOf(r.trajectoryEffectName);
    });
    patchesActions.emplace_back("damageBoost", [](MapProjectile& p, const ProjectileSchema& r) { p.damageBoost = r.damageBoost; });
    patchesActions.emplace_back("isFinished", [](MapProjectile& p, const ProjectileSchema& r) { p.isFinished = r.isFinished; });
}

const ProjectilesNetwork::PatchAction* ProjectilesNetwork::FindAction(std::string_view field) const {
    for (const auto& [name, action] : patchesActions)
        if (name == field) return &action;
    return nullptr;
}

void ProjectilesNetwork::Awake() {
    BuildPatchActions();
    if (WebSocketConnection* session = SessionOf(*this)) session->Handlers().projectiles = this;
}

void ProjectilesNetwork::OnDestroy() {
    WebSocketConnection* session = SessionOf(*this);
    if (session && session->Handlers().projectiles == this) session->Handlers().projectiles = nullptr;
}

void ProjectilesNetwork::RunAllActions(scene::MapProjectile& projectile, const ProjectileSchema& record) const {
    for (const auto& [name, action] : patchesActions) action(projectile, record);
}

void ProjectilesNetwork::AddProjectile(const std::string& id, const ProjectileSchema& record) {
    if (auto it = list.find(id); it != list.end()) {
        if (it->second) {
            // the table holds one projectile per id: a repeat is dropped before anything is made
            limit.Repeated(id);
            return;
        }
        list.erase(it);  // the old one destroyed itself
    }
    // shots that ended on their own leave their ids behind until the server removes them
    if (list.size() >= limit.Max()) std::erase_if(list, [](const auto& entry) { return !entry.second; });
    if (!limit.Admit(list.size(), id)) return;
    engine::Scene& scene = GetScene();
    engine::SceneObject* object = scene.templates.Instantiate(scene, projectilePrelab);
    if (!object) return;
    object->SetParent(&Object(), true);
    object->SetName(id);
    auto* projectile = object->GetComponent<scene::MapProjectile>();
    if (!projectile) {
        engine::Log::Error("Projectile template without a projectile: " + projectilePrelab);
        scene.Destroy(object);
        return;
    }
    list[id] = projectile;
    RunAllActions(*projectile, record);
    projectile->Launch();
}

void ProjectilesNetwork::RemoveProjectile(const std::string& id, const ProjectileSchema& record) {
    auto it = list.find(id);
    if (it == list.end()) return;
    scene::MapProjectile* projectile = it->second.Get();
    list.erase(it);
    if (!projectile) return;  // it destroyed itself (missing ships, or the time limit)
    RunAllActions(*projectile, record);
    projectile->Finish();
}

void ProjectilesNetwork::Reset() {
    ++resets;
    limit.Reset();
    for (auto& [id, handle] : list)
        if (scene::MapProjectile* p = handle.Get()) GetScene().Destroy(&p->Object());
    list.clear();
    patching.Reset();
}

bool ProjectilesNetwork::BeginPatch(std::string_view id) {
    auto it = list.find(std::string(id));
    patching = it == list.end() ? engine::Handle<scene::MapProjectile>() : it->second;
    // an entry whose object is gone takes no patches
    return static_cast<bool>(patching);
}

void ProjectilesNetwork::ApplyPatch(const SchemaField<ProjectileSchema>& field, ProjectileSchema& record) {
    scene::MapProjectile* projectile = patching.Get();
    if (!projectile) return;
    if (const PatchAction* action = FindAction(field.name)) (*action)(*projectile, record);
}

}  // namespace world
