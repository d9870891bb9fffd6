#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "network/protocol/PlayerSchema.h"
#include "network/protocol/SyncRegistry.h"
#include "scene/ShipRegistry.h"
#include "world/EntityLimit.h"

namespace scene {
class MapEntity;
}

namespace world {

using network::PlayerSchema;
using network::SchemaField;
using network::SyncPath;
class WebSocketConnection;

// Every ship on the current map, players and non-player ships: turns the sync records into ship entities and
// every patched field into the entity's setters (and, for the local ship, the HUD).
class PlayersNetwork final : public scene::ShipRegistry, public network::SyncRegistry<PlayerSchema> {
public:
    using Handler = void (*)(PlayersNetwork& registry, scene::MapEntity& ship, const PlayerSchema& record);
    // Far above any map's players and non-player ships; what a hostile server adds past it is dropped.
    static constexpr std::size_t kMaxShips = 300;

    engine::Handle<WebSocketConnection> client;      // set in the scene
    // myLocalMapEntity and players are the scene's (ShipRegistry), filled here.
    std::string playerPrelab = "Prelabs/Player";     // template of one ship
    std::vector<std::pair<std::string_view, Handler>> patchesActions;  // built when the object wakes
    EntityLimit limit{"Ship", "ships", kMaxShips};

    void AddShip(const std::string& id, const PlayerSchema& record);
    void RemoveShip(const std::string& id, const PlayerSchema& record);
    void Reset() override;
    void SetLocalTarget(scene::MapEntity& ship, scene::MapEntity* target);
    void SetLocalEnemies(scene::MapEntity& ship, std::vector<std::pair<std::string, engine::Handle<scene::MapEntity>>> enemies);
    void SetPath(scene::MapEntity& ship, SyncPath path);
    // The patch handler of a field name, or none (fields like "id" and "entityType" have none).
    Handler FindHandler(std::string_view fieldName) const;

    // The decoder's side (SyncRegistry).
    void Add(const std::string& id, PlayerSchema& record) override { AddShip(id, record); }
    void Remove(const std::string& id, PlayerSchema& record) override { RemoveShip(id, record); }
    bool BeginPatch(std::string_view id) override;
    // The same by the id's key, as the patch reader hands it over (scene::ShipTable::Key).
    bool BeginPatch(std::string_view id, std::uint64_t key);
    void ApplyPatch(const SchemaField<PlayerSchema>& field, PlayerSchema& record) override;
    // Read with this type, so the two calls above are direct and inlined into the reader.
    bool ReadPatchBody(network::FrameScope& scope) override;

    // The local input's commands go through the session.
    void SendCommand(const std::string& name, const nlohmann::ordered_json& args) override;

    void Awake() override;
    void OnDestroy() override;

    // The decimal text of the signed-in player's account id.
    static std::string LocalId();

private:
    void BuildPatchesActions();
    engine::Handle<scene::MapEntity> patching;
    // The handlers of patchesActions by the wire index of their field, for the patch route: one look-up per
    // patched field instead of a search by name.
    std::array<Handler, 256> handlerByIndex{};
};

}  // namespace world
