#pragma once
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "network/protocol/SyncRegistry.h"
#include "network/protocol/TreasureSchema.h"
#include "world/EntityLimit.h"

namespace world {

using network::TreasureSchema;

// Turns the synced treasure records into animated treasures that fade in and out.
class TreasuresNetwork : public engine::Component, public network::SyncRegistry<TreasureSchema> {
public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kScale = 0.25f;
    // Far above any map's treasures; what a hostile server adds past it is dropped.
    static constexpr std::size_t kMaxTreasures = 250;

    std::string treasurePrelab = "Prelabs/Treasure";
    static inline std::map<std::string, engine::Handle<engine::SceneObject>> treasures;

    int resets = 0;  // resets so far
    EntityLimit limit{"Treasure", "treasures", kMaxTreasures};

    void AddTreasure(const std::string& id, const TreasureSchema& record);
    void RemoveTreasure(const std::string& id);

    void Add(const std::string& id, TreasureSchema& record) override { AddTreasure(id, record); }
    void Remove(const std::string& id, TreasureSchema&) override { RemoveTreasure(id); }
    void Reset() override;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace world
