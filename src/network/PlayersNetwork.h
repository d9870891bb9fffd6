#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "network/PlayerSchema.h"
#include "network/SyncRegistry.h"

namespace scene {
class MapEntity;
}

namespace network {

class WebSocketConnection;

// Every ship on the current map, players and non-player ships: turns the sync records into ship entities and
// every patched field into the entity's setters (and, for the local ship, the HUD).
class PlayersNetwork : public engine::Component, public SyncRegistry<PlayerSchema> {
public:
    using Handler = void (*)(PlayersNetwork& registry, scene::MapEntity& ship, const PlayerSchema& record);

    engine::Handle<WebSocketConnection> client;      // set in the scene
    // The local player's ship: none until it is added and after a reset.
    static inline engine::Handle<scene::MapEntity> myLocalMapEntity;
    std::string playerPrelab = "Prelabs/Player";     // template of one ship
    static inline std::map<std::string, engine::Handle<scene::MapEntity>> players;
    std::vector<std::pair<std::string_view, Handler>> patchesActions;  // built when the object wakes

    void AddShip(const std::string& id, const PlayerSchema& record);
    void RemoveShip(const std::string& id, const PlayerSchema& record);
    void Reset() override;
    void SetLocalTarget(scene::MapEntity& ship, scene::MapEntity* target);
    void SetLocalEnemies(scene::MapEntity& ship, std::vector<std::pair<std::string, engine::Handle<scene::MapEntity>>> enemies);
    void SetPath(scene::MapEntity& ship, SyncPath path);
    // The ship of an id, or none.
    static scene::MapEntity* Find(std::string_view id);
    // The patch handler of a field name, or none (fields like "id" and "entityType" have none).
    Handler FindHandler(std::string_view fieldName) const;

    // The decoder's side (SyncRegistry).
    void Add(const std::string& id, PlayerSchema& record) override { AddShip(id, record); }
    void Remove(const std::string& id, PlayerSchema& record) override { RemoveShip(id, record); }
    bool BeginPatch(std::string_view id) override;
    void ApplyPatch(const SchemaField<PlayerSchema>& field, PlayerSchema& record) override;

    void Awake() override;
    void OnDestroy() override;

    // The decimal text of the signed-in player's account id.
    static std::string LocalId();

private:
    void BuildPatchesActions();
    engine::Handle<scene::MapEntity> patching;
};

}  // namespace network
