#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SceneDrawer.h"
#include "engine/SpriteRenderer.h"

namespace {

using engine::Scene;

struct Mover : engine::Component {
    float speed = 1;
    void Update() override {
        auto& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + engine::Vec2{speed, 0} * static_cast<float>(GetTime().deltaTime));
    }
};

struct Body : engine::Component {
    float velocity = 0;
    void FixedUpdate() override { velocity += 9.81f * static_cast<float>(GetTime().deltaTime); }
};

// One frame of a scene of objects with an updating and a fixed-stepping component each.
void BM_SceneFrame(benchmark::State& state) {
    Scene scene;
    scene.time.fixedDeltaTime = 0.016;
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = scene.CreateObject("o");
        o.AddComponent<Mover>();
        o.AddComponent<Body>();
    }
    scene.RunFrame(1 / 60.0);
    for (auto _ : state) scene.RunFrame(1 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Building, loading and tearing down such a scene: must stay linear in the number of components.
void BM_SceneLoadAndTeardown(benchmark::State& state) {
    for (auto _ : state) {
        Scene scene;
        for (int i = 0; i < state.range(0); ++i) {
            auto& o = scene.CreateObject("o");
            o.AddComponent<Mover>();
            o.AddComponent<Body>();
        }
        scene.RunFrame(1 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneLoadAndTeardown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

std::shared_ptr<engine::Sprite> MakeSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = std::make_shared<engine::Texture>(s, "bench");
    sprite->rect = {0, 0, 32, 32};
    return sprite;
}

// Sorting and drawing sprites on the headless software renderer.
void BM_DrawSprites(benchmark::State& state) {
    engine::Renderer renderer;
    if (!renderer.Init({.width = 1280, .height = 720, .headless = true})) {
        state.SkipWithError("no renderer");
        return;
    }
    auto sprite = MakeSprite();
    {
        Scene scene;
        scene.CreateObject("camera").AddComponent<engine::Camera>();
        for (int i = 0; i < state.range(0); ++i) {
            auto& o = scene.CreateObject("s");
            o.transform.SetLocalPosition({(i % 100) * 0.18f - 9, (i / 100) * 0.2f - 5});
            o.transform.SetLocalRotation(static_cast<float>(i % 4) * 15);
            auto& r = o.AddComponent<engine::SpriteRenderer>();
            r.SetSprite(sprite);
            r.sortingOrder = i % 7;
            r.color = {1, 1, 1, (i % 3) ? 1.0f : 0.5f};
        }
        scene.Load();
        engine::SceneDrawer drawer;
        for (auto _ : state) {
            drawer.Draw(scene, renderer);
            renderer.Present();
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
}
BENCHMARK(BM_DrawSprites)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
