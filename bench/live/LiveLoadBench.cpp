// The whole client, headless at 1280 x 720, against the local server's world under load: 200 sparring ships
// sailing and 500 shots kept in flight between them, the world stepping on its own thread in real time as
// the program does with "--ships 200 --projectiles 500". One iteration is one client frame (decoding what
// arrived, the scene, drawing) without the pacing to 60 a second. Goal: a frame well under 16.7 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/LocalClient.h"
#include "devserver/DevServer.h"
#include "devserver/ScriptedWorld.h"
#include "engine/Clock.h"
#include "world/PlayersNetwork.h"
#include "world/ProjectilesNetwork.h"

namespace {

constexpr int kShips = 200;
constexpr int kProjectiles = 500;

devserver::ScriptedWorldOptions Load() {
    devserver::ScriptedWorldOptions o;
    o.world.loadShips = kShips;
    o.world.loadProjectiles = kProjectiles;
    return o;
}

struct Live {
    // the fake clock only stands in for the pacing sleep: the frames run back to back
    engine::FakeClock clock;
    devserver::DevServer server;
    devserver::ScriptedWorld world{server, Load()};
    localclient::LocalClient client{clock, 1280, 720};
    engine::Engine& engine = client.engine;
    world::ProjectilesNetwork* projectiles = nullptr;

    Live() {
        world.Start();
        server.Start();
        if (!client.Build(server) || !client.SignIn("Guest", "harbor")) std::abort();
        projectiles = client.Network().GetComponent<world::ProjectilesNetwork>();
        // until the whole map is in and the fades are over
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (world::PlayersNetwork::players.size() < kShips + 4 && std::chrono::steady_clock::now() < deadline) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 0; i < 120; ++i) engine.Step();
    }
};

void BM_ClientFrameAgainstLoadedWorld(benchmark::State& state) {
    static Live live;
    std::size_t shots = 0;
    for (auto _ : state) {
        live.engine.Step();
        shots += live.projectiles->list.size();
    }
    state.counters["ships"] = static_cast<double>(world::PlayersNetwork::players.size());
    state.counters["shots"] = static_cast<double>(shots) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClientFrameAgainstLoadedWorld)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
