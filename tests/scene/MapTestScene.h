#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "scene/CordsTarget.h"
#include "scene/MapEntity.h"
#include "scene/MapGrid.h"
#include "scene/MapPrelabs.h"
#include "scene/SoundManager.h"
#include "support/SceneRunner.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/ProcessState.h"
#include "world/TreasuresNetwork.h"

namespace maptest {

inline std::string AssetsDir() {
    if (const char* env = std::getenv("TDR_ASSETS")) return env;
    return std::string(TDR_BINARY_DIR) + "/assets";
}

// A scene with the generated assets, an in-memory settings store and the map's templates, at the client's
// fixed step. Statics of the map's classes start from their defaults.
struct MapTestScene {
    engine::Resources resources{AssetsDir()};
    engine::MemorySettingsStore settings;
    engine::Scene scene;

    MapTestScene() {
        world::ResetProcessState();
        scene.resources = &resources;
        scene.settings = &settings;
        scene.time.fixedDeltaTime = 0.016;
        scene::MapPrelabs::Register(scene);
        scene.Load();
    }

    void Frames(int n, double dt = 0.016) { testsupport::RunFrames(scene, n, dt); }

    // A bare ship registered under its id, at a position.
    scene::MapEntity& Ship(const std::string& id, engine::Vec2 at) {
        auto& o = scene.CreateObject("ship " + id);
        o.transform.SetPosition(at);
        auto& ship = o.AddComponent<scene::MapEntity>();
        ship.id = id;
        world::PlayersNetwork::players[id] = &ship;
        return ship;
    }
};

}  // namespace maptest
