#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Overlay.h"
#include "Probe.h"

namespace enginetest {
namespace {

using engine::Engine;
using engine::EngineOptions;
using engine::FakeClock;

EngineOptions Simulation() {
    EngineOptions o;
    o.render = false;
    return o;
}

TEST(EngineLoopTest, PacingToTheTargetFrameRateAdvancesTheFakeClock) {
    struct Case {
        int targetFrameRate;
        int vSyncCount;
        double workPerFrame;  // time the frame itself takes
        double clockAfterThree;
    };
    const Case cases[] = {
        {50, 0, 0.0, 0.06},
        {50, 0, 0.005, 0.06},   // pacing sleeps only the rest of the frame
        {50, 0, 0.03, 0.09},    // a frame slower than the target is not paced
        {50, 1, 0.0, 0.0},      // vsync paces instead
        {-1, 0, 0.0, 0.0},      // no target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.targetFrameRate << " fps, vsync " << c.vSyncCount << ", work " << c.workPerFrame);
        FakeClock clock;
        Engine engine(clock, Simulation());
        engine.scene.app.targetFrameRate = c.targetFrameRate;
        engine.scene.app.vSyncCount = c.vSyncCount;
        struct Work : engine::Component {
            FakeClock* clock;
            double seconds;
            void Update() override { clock->Advance(seconds); }
        };
        auto& w = engine.scene.CreateObject("work").AddComponent<Work>();
        w.clock = &clock;
        w.seconds = c.workPerFrame;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(engine.Step());
        EXPECT_NEAR(clock.Now(), c.clockAfterThree, 1e-9);
        EXPECT_EQ(engine.scene.time.frameCount, 3);
        // the first frame has no duration; later ones measure the clock between frames
        EXPECT_NEAR(engine.scene.time.unscaledTime, c.clockAfterThree * 2 / 3, 1e-9);
    }
}

TEST(EngineLoopTest, RunForFramesQuitsOnce) {
    FakeClock clock;
    Journal journal;
    {
        Engine engine(clock, Simulation());
        engine.scene.CreateObject("o").AddComponent<Probe>(journal, "p");
        engine.Run(4);
        EXPECT_EQ(journal.Of("Update").size(), 4u);
        EXPECT_FALSE(engine.Step()) << "no frame after quitting";
        EXPECT_EQ(journal.Of("Update").size(), 4u);
    }
    EXPECT_EQ(journal.Of("OnApplicationQuit").size(), 1u) << "neither Step nor the destructor quits again";
}

TEST(EngineLoopTest, QuitRequestEndsTheLoopAfterTheFrame) {
    FakeClock clock;
    Journal journal;
    Engine engine(clock, Simulation());
    auto& p = engine.scene.CreateObject("o").AddComponent<Probe>(journal, "p");
    int frames = 0;
    p.onUpdate = [&] {
        if (++frames == 2) engine.RequestQuit();
    };
    engine.Run();
    EXPECT_EQ(journal.Of("Update").size(), 2u);
    EXPECT_EQ(journal.Of("LateUpdate").size(), 2u) << "the frame that asked to quit runs to its end";
    EXPECT_EQ(journal.Of("OnApplicationQuit").size(), 1u);
}

TEST(EngineLoopTest, HeadlessEngineDrawsEveryFrame) {
    FakeClock clock;
    EngineOptions o;
    o.renderer.headless = true;
    o.renderer.width = 64;
    o.renderer.height = 32;
    Engine engine(clock, o);
    ASSERT_TRUE(engine.Init());
    EXPECT_EQ(engine.scene.app.screenWidth, 64);
    auto& cam = engine.scene.CreateObject("cam").AddComponent<engine::Camera>();
    cam.backgroundColor = {0, 1, 0, 1};
    engine.Step();
    unsigned char px[4];
    ASSERT_TRUE(engine.renderer.ReadPixel(10, 10, px));
    EXPECT_EQ(px[1], 255);
}


// A component that shows itself over the world while enabled, as an interface document does: its teardown,
// run by the engine's destructor, still reaches the engine's overlay list.
TEST(EngineLoopTest, TheSceneIsTornDownWhileTheEngineStillStands) {
    FakeClock clock;
    Journal journal;
    struct Shown : engine::Component, engine::Overlay {
        Engine* host = nullptr;
        Journal* journal = nullptr;
        void OnEnable() override { host->AddOverlay(this); }
        void OnDisable() override {
            host->RemoveOverlay(this);
            journal->Add("document", "removed");
        }
        void DrawOverlay(SDL_Renderer*, int, int) override {}
    };
    {
        Engine engine(clock, Simulation());
        auto& shown = engine.scene.CreateObject("document").AddComponent<Shown>();
        shown.host = &engine;
        shown.journal = &journal;
        engine.Run(2);
    }
    EXPECT_EQ(journal.Of("removed").size(), 1u);
}

TEST(EngineLoopTest, TheSettingsStoreIsOfferedEveryFrameAndSavedAtQuit) {
    FakeClock clock;
    struct Store : engine::MemorySettingsStore {
        std::vector<double> updates;
        std::vector<int> savedVolumes;
        void Update(double now) override { updates.push_back(now); }
        void Save() override { savedVolumes.push_back(GetInt("volume", -1)); }
    } store;
    Engine engine(clock, Simulation());
    engine.scene.settings = &store;
    struct Quitter : engine::Component {
        engine::SettingsStore* store = nullptr;
        void OnApplicationQuit() override { store->SetInt("volume", 3); }
    };
    engine.scene.CreateObject("o").AddComponent<Quitter>().store = &store;
    engine.scene.app.targetFrameRate = 50;
    engine.scene.app.vSyncCount = 0;
    engine.Step();
    engine.Step();
    EXPECT_EQ(store.updates, (std::vector<double>{0.0, 0.02}));
    EXPECT_TRUE(store.savedVolumes.empty());
    engine.RequestQuit();
    engine.Step();
    EXPECT_EQ(store.savedVolumes, std::vector<int>{3}) << "saved once, after the quit handlers";
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A clock whose sleeps always run 2 ms long, as an operating system's do.
class OversleepingClock final : public engine::Clock {
public:
    double Now() const override { return now; }
    long long UnixMillis() const override { return static_cast<long long>(now * 1000.0); }
    void SleepFor(double seconds) override {
        if (seconds > 0) now += seconds + 0.002;
    }

private:
    double now = 0;
};

TEST(EngineLoopTest, OversleepDoesNotAddUpOverFrames) {
    OversleepingClock clock;
    Engine engine(clock, Simulation());
    engine.scene.app.targetFrameRate = 50;
    engine.scene.app.vSyncCount = 0;
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(engine.Step());
    // 50 frames at 20 ms: one second, plus the last sleep's 2 ms; adding up would give 1.1 s
    EXPECT_NEAR(clock.Now(), 1.002, 1e-6);
}

}  // namespace
}  // namespace enginetest
