#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "network/protocol/ProjectileSchema.h"
#include "network/protocol/SyncRegistry.h"
#include "world/EntityLimit.h"

namespace scene {
class MapProjectile;
}

namespace world {

using network::ProjectileSchema;
using network::SchemaField;
class PlayersNetwork;

// Turns the synced projectile records into flying projectile objects and shows their hits on removal.
class ProjectilesNetwork : public engine::Component, public network::SyncRegistry<ProjectileSchema> {
public:
    using PatchAction = std::function<void(scene::MapProjectile&, const ProjectileSchema&)>;

    // Far above the shots any map has in the air at once; what a hostile server adds past it is dropped.
    static constexpr std::size_t kMaxProjectiles = 2000;

    std::string projectilePrelab = "Prelabs/Projectile";
    engine::Handle<PlayersNetwork> playersNetwork;
    std::map<std::string, engine::Handle<scene::MapProjectile>> list;
    // Field name to handler, in table order; built when the object wakes.
    std::vector<std::pair<std::string, PatchAction>> patchesActions;

    int resets = 0;  // resets so far
    EntityLimit limit{"Projectile", "projectiles", kMaxProjectiles};

    void AddProjectile(const std::string& id, const ProjectileSchema& record);
    void RemoveProjectile(const std::string& id, const ProjectileSchema& record);

    // The frame decoder's route.
    void Add(const std::string& id, ProjectileSchema& record) override { AddProjectile(id, record); }
    void Remove(const std::string& id, ProjectileSchema& record) override { RemoveProjectile(id, record); }
    void Reset() override;
    bool BeginPatch(std::string_view id) override;
    void ApplyPatch(const SchemaField<ProjectileSchema>& field, ProjectileSchema& record) override;

    void BuildPatchActions();
    const PatchAction* FindAction(std::string_view field) const;

    void Awake() override;
    void OnDestroy() override;

    // The local ship exists and has the id.
    bool IsLocalShip(const std::string& id);

private:
    void RunAllActions(scene::MapProjectile& projectile, const ProjectileSchema& record) const;
    engine::Handle<scene::MapProjectile> patching;
};

}  // namespace world
