// One frame of the live map with 200 ships walking their paths: the simulation (fixed steps, updates, late
// update, layout) and the drawing (headless software renderer at 1280x720) measured apart, and, when a display
// is there, drawing and presenting to a window with the renderer the client would choose (skipped otherwise).
// Each drawing case reports the process's peak resident memory; bench/frame/peak-memory.sh runs each in a
// process of its own, so the figures do not mix.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneDrawer.h"
#include "network/records/DataPlayers.h"
#include "world/MapNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/WebSocketConnection.h"
#include "scene/CameraControl.h"
#include "scene/FixedWorldCamera.h"
#include "scene/MapEntity.h"
#include "scene/ProjectInputActions.h"
#include "scene/ShipPrelabs.h"

namespace {

constexpr int kShips = 200;
constexpr const char* kSkins[] = {"sloop", "brig", "galleon", "npc_raider"};

std::string AssetsDir() {
    if (const char* env = std::getenv("TDR_ASSETS")) return env;
    return std::string(TDR_BINARY_DIR) + "/assets";
}

// A loop of waypoints around a centre, so a ship walks for the whole run.
network::SyncPath Loop(engine::Vec2 c, float r) {
    network::SyncPath path;
    for (int i = 0; i < 64; ++i) {
        float a = i * 6.2831853f / 64;
        path.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return path;
}

struct World {
    engine::Resources resources{AssetsDir()};
    engine::FakeClock clock;
    engine::Input input;
    engine::Scene scene;
    engine::SceneDrawer drawer;
    world::PlayersNetwork* registry = nullptr;

    World() {
        scene.resources = &resources;
        scene.clock = &clock;
        scene.input = &input;
        scene.time.fixedDeltaTime = 0.016;
        scene.app.screenWidth = 1280;
        scene.app.screenHeight = 720;
        world::WebSocketConnection::me.id = 1;
        world::MapNetwork::gridSize = 100;
        scene::ShipPrelabs::Register(scene);
        scene::ProjectInputActions::Install(scene);
        auto& cam = scene.CreateObject("Main Camera");
        cam.AddComponent<engine::Camera>();
        cam.AddComponent<scene::FixedWorldCamera>();
        scene.CreateObject("Physics").AddComponent<engine::Physics2D>();
        registry = &scene.CreateObject("Players").AddComponent<world::PlayersNetwork>();
        cam.AddComponent<scene::CameraControl>().playersNetwork = registry;
        scene.Load();
        for (int i = 0; i < kShips; ++i) {
            network::PlayerSchema r;
            // every ship in the 15 x 8.4 unit view: the worst case for drawing
            engine::Vec2 at{-6.5f + 13.0f * static_cast<float>(i % 20) / 19, -3.5f + 7.0f * static_cast<float>(i / 20) / 9};
            r.id = std::to_string(i + 1);
            r.entityType = i % 4 == 3 ? "npc" : "player";
            r.username = "Captain " + std::to_string(i + 1);
            r.guildTag = i % 3 == 0 ? "TDR" : "";
            r.skinName = kSkins[i % 4];
            r.hp = 50 + i % 50;
            r.maxHp = 100;
            r.speed = 1.5f;
            r.position = at;
            r.positionDirection = {1, 0};
            r.calculatedGridPath = Loop(at, 0.6f);
            r.decksCount = static_cast<std::uint8_t>(i % 3);
            registry->AddShip(*r.id, r);
        }
        for (int i = 0; i < 70; ++i) Step();  // past the fade-in

    }
    ~World() { registry->Reset(); }

    void Step() {
        clock.Advance(1.0 / 60);
        scene.RunFrame(1.0 / 60);
        // keep every ship walking
        for (auto& [id, h] : world::PlayersNetwork::players)
            if (scene::MapEntity* s = h.Get(); s && !s->calculatedGridPath) {
                s->calculatedGridPath = Loop(s->GetTransform().Position(), 0.6f);
                s->currentPathIndex = 0;
            }
    }
};

World& TheWorld() {
    static auto* world = new World();  // lives for the process: one set-up for both measures
    return *world;
}

void BM_FrameSimulation(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) w.Step();
    state.counters["ships"] = kShips;
}
BENCHMARK(BM_FrameSimulation)->Unit(benchmark::kMillisecond);

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void DrawFrames(benchmark::State& state, World& w, engine::Renderer& renderer) {
    for (auto _ : state) {
        w.drawer.Draw(w.scene, renderer);
        renderer.Present();
    }
    state.counters["drawn"] = static_cast<double>(w.drawer.LastOrder().size());
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

void BM_FrameDrawing(benchmark::State& state) {
    World& w = TheWorld();
    static engine::Renderer renderer;
    if (!renderer.Ready() && !renderer.Init({1280, 720, true})) {
        state.SkipWithError("no headless renderer");
        return;
    }
    DrawFrames(state, w, renderer);
}
BENCHMARK(BM_FrameDrawing)->Unit(benchmark::kMillisecond);

// A window on the display, if there is one (SDL's dummy and offscreen drivers are none).
bool HaveDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool real = driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

void BM_FramePresentWindow(benchmark::State& state) {
    static const bool display = HaveDisplay();
    if (!display) {
        state.SkipWithError("no display");
        return;
    }
    World& w = TheWorld();
    static engine::Renderer renderer;
    engine::RendererOptions options;
    options.headless = false;
    options.backend = static_cast<engine::RendererBackend>(state.range(0));
    if (!renderer.Ready() && !renderer.Init(options)) {
        state.SkipWithError("no window");
        return;
    }
    state.SetLabel(renderer.Choice());
    DrawFrames(state, w, renderer);
    state.counters["software"] = renderer.Software() ? 1 : 0;
}
// Argument: the renderer asked for (0 the client's own choice, 1 accelerated, 2 software); one per process, as
// the window's renderer is made once.
BENCHMARK(BM_FramePresentWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
