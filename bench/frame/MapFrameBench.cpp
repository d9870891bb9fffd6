// A full map under load: 200 ships and 500 projectiles in flight with their effects, islands, fog and rain.
// Goals per frame: simulation under 1 ms, drawing under 4 ms (headless software renderer, 1280 x 720).
// Reads the generated assets of the build folder, or TDR_ASSETS.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneDrawer.h"
#include "network/records/DataMapsObjects.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/ProjectilesNetwork.h"
#include "scene/MapEntity.h"
#include "scene/MapPrelabs.h"
#include "scene/MapProjectile.h"
#include "world/MapSceneBuilder.h"
#include "scene/ShipPrelabs.h"

namespace {

std::string Assets() {
    if (const char* env = std::getenv("TDR_ASSETS")) return env;
    return std::string(TDR_BINARY_DIR) + "/assets";
}

// Deterministic numbers for placement.
struct Lcg {
    unsigned s = 2024;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
};

class MapLoad {
public:
    static constexpr int kShips = 200;
    static constexpr int kProjectiles = 500;
    static constexpr int kGrid = 60;

    engine::Resources resources{Assets()};
    engine::MemorySettingsStore settings;
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    world::ProjectilesNetwork* projectiles = nullptr;
    Lcg rng;
    int nextShot = 0;
    std::vector<engine::Vec2> positions;

    MapLoad() {
        scene.resources = &resources;
        scene.settings = &settings;
        scene.time.fixedDeltaTime = 0.016;
        scene::MapPrelabs::Register(scene);
        scene::ShipPrelabs::Register(scene);
        auto& cam = scene.CreateObject("Main Camera");
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 8;
        auto& net = scene.CreateObject("network");
        net.AddComponent<world::PlayersNetwork>();
        projectiles = &net.AddComponent<world::ProjectilesNetwork>();
        world::MapNetwork& map = world::MapSceneBuilder::Build(scene, {&net, &cam});
        scene.Load();

        std::string grid;
        for (int r = 0; r < kGrid * 4; ++r) {
            if (r) grid += ',';
            for (int c = 0; c < kGrid * 4; ++c) grid += ((r / 8 + c / 8) % 7 == 0) ? '1' : '0';
        }
        network::DataMaps data;
        data.gridSize = kGrid;
        data.environmentMask = 3;
        data.waterHexColor = "#2a6fa8";
        map.SetMapData(data);
        map.LoadGrid(grid, kGrid);
        map.ApplyEnvironment();
        for (int i = 0; i < 30; ++i) {
            network::DataMapsObjects island;
            island.id = i + 1;
            island.name = i % 2 ? "o2" : "rock";
            island.x = (rng.Next() - 0.5f) * kGrid;
            island.y = (rng.Next() - 0.5f) * kGrid;
            island.size = 1 + rng.Next() * 2;
            map.SpawnMapObject(island);
        }
        // ships all over the map, a quarter of them in a battle around the camera
        for (int i = 0; i < kShips; ++i) {
            engine::SceneObject* o = scene.templates.Instantiate(scene, scene::ShipPrelabs::kShip);
            auto* ship = o->GetComponent<scene::MapEntity>();
            ship->id = std::to_string(i + 1);
            float spread = i % 4 == 0 ? 20.0f : kGrid * 0.95f;
            engine::Vec2 at{(rng.Next() - 0.5f) * spread, (rng.Next() - 0.5f) * spread * (i % 4 == 0 ? 0.6f : 1.0f)};
            o->transform.SetPosition(at);
            world::PlayersNetwork::players[ship->id] = ship;
            positions.push_back(at);
        }
        for (int i = 0; i < kProjectiles; ++i) Fire();
        scene.RunFrame(1 / 60.0);
    }
    ~MapLoad() { world::PlayersNetwork::players.clear(); }

    void Fire() {
        network::ProjectileSchema shot;
        std::string id = std::to_string(++nextShot);
        // a shot goes to a ship within range when one is found
        int owner = static_cast<int>(rng.Next() * kShips), target = (owner + 1) % kShips;
        for (int tries = 0; tries < 24; ++tries) {
            int candidate = static_cast<int>(rng.Next() * kShips);
            if (candidate == owner) continue;
            target = candidate;
            if (engine::Vec2::Distance(positions[owner], positions[candidate]) < 8) break;
        }
        shot.id = id;
        shot.ownerId = std::to_string(owner + 1);
        shot.targetId = std::to_string(target + 1);
        shot.skinName = nextShot % 3 ? "cannonball" : "harpoon";
        shot.soundName = "cannon_shot";
        shot.speed = 4 + rng.Next() * 4;
        shot.damage = 30;
        shot.isFinished = true;
        shot.afterEffectName = "v_hit_explosion";
        shot.damageBoost = nextShot % 4 == 0 ? scene::MapProjectile::PARABOLIC_FLAG : 0;
        projectiles->AddProjectile(id, shot);
    }

    // Landed shots hit and are replaced, so the number in flight stays the same.
    void Replenish() {
        std::vector<std::string> landed;
        for (auto& [id, p] : projectiles->list)
            if (!p || !p->isFlying) landed.push_back(id);
        for (auto& id : landed) {
            auto it = projectiles->list.find(id);
            network::ProjectileSchema removal;
            if (it->second) {
                removal.ownerId = it->second->ownerId;
                removal.targetId = it->second->targetId;
                removal.damage = 30;
                removal.isFinished = true;
                removal.afterEffectName = "v_hit_explosion";
            }
            projectiles->RemoveProjectile(id, removal);
            Fire();
        }
    }
};

void BM_MapSimulation(benchmark::State& state) {
    MapLoad load;
    for (auto _ : state) {
        load.Replenish();
        load.scene.RunFrame(1 / 60.0);
    }
    state.counters["projectiles"] = static_cast<double>(load.projectiles->list.size());
}
BENCHMARK(BM_MapSimulation)->Unit(benchmark::kMillisecond);

void BM_MapDraw(benchmark::State& state) {
    MapLoad load;
    engine::Renderer renderer;
    engine::RendererOptions options;
    options.headless = true;
    if (!renderer.Init(options)) {
        state.SkipWithError("no headless renderer");
        return;
    }
    engine::SceneDrawer drawer;
    for (int i = 0; i < 30; ++i) {
        load.Replenish();
        load.scene.RunFrame(1 / 60.0);
    }
    for (auto _ : state) drawer.Draw(load.scene, renderer);
    state.counters["drawn"] = static_cast<double>(drawer.LastOrder().size());
}
BENCHMARK(BM_MapDraw)->Unit(benchmark::kMillisecond);

}  // namespace
