#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Scene.h"
#include "Probe.h"
#include "support/LogCapture.h"

namespace enginetest {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Scene;
using engine::SceneObject;
using engine::WaitSeconds;
using engine::WaitSecondsRealtime;
using engine::WaitUntil;

// Marks, by being destroyed, that the routine frame holding it is gone. Not an aggregate on purpose: GCC 12
// destroys an aggregate temporary twice when it is passed by value to a routine inside a co_await.
struct Guard {
    Guard() = default;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

class Owner : public engine::Component {};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        owner = &scene.CreateObject("owner").AddComponent<Owner>();
        scene.RunFrame(0.1);  // loaded and started
    }
    // Frames of 0.1 s until the predicate holds; the number of frames it took, or -1.
    int FramesUntil(const std::function<bool()>& done, int limit = 50) {
        for (int n = 1; n <= limit; ++n) {
            scene.RunFrame(0.1);
            if (done()) return n;
        }
        return -1;
    }

    Journal journal;  // outlives the scene: probes write to it when they are destroyed
    Scene scene;
    Owner* owner = nullptr;
};

Routine Waits(std::function<Routine()> make, bool& done) {
    co_await make();
    done = true;
}

TEST_F(RoutineTest, WaitsResumeOnTheRightFrame) {
    struct Case {
        const char* name;
        std::function<Routine()> make;
        double timeScale;
        int frames;
    };
    bool flag = false;
    int polls = 0;
    const Case cases[] = {
        {"next frame", []() -> Routine { co_await NextFrame(); }, 1, 1},
        {"two frames", []() -> Routine { co_await NextFrame(); co_await NextFrame(); }, 1, 2},
        {"scene seconds", []() -> Routine { co_await WaitSeconds(0.3); }, 1, 3},
        {"scene seconds are scaled", []() -> Routine { co_await WaitSeconds(0.3); }, 0.5, 6},
        {"real seconds are not scaled", []() -> Routine { co_await WaitSecondsRealtime(0.3); }, 0.5, 3},
        {"zero seconds is the next frame", []() -> Routine { co_await WaitSeconds(0); }, 1, 1},
        {"until the condition holds",
         [&]() -> Routine { co_await WaitUntil([&] { return ++polls == 4; }); }, 1, 4},
        {"until, already true, still waits a frame", [&]() -> Routine { co_await WaitUntil([&] { return flag; }); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        polls = 0;
        flag = true;
        scene.time.timeScale = c.timeScale;
        bool done = false;
        EXPECT_NE(owner->StartRoutine(Waits(c.make, done)), 0u);
        EXPECT_FALSE(done) << "runs up to its first wait only";
        EXPECT_EQ(FramesUntil([&] { return done; }), c.frames);
    }
}

TEST_F(RoutineTest, RoutineThatNeverWaitsFinishesAtOnce) {
    bool ran = false;
    auto id = owner->StartRoutine([](bool& r) -> Routine {
        r = true;
        co_return;
    }(ran));
    EXPECT_TRUE(ran);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(scene.routines.Count(), 0u);
}

Routine Forever(Guard, int& ticks) {
    for (;;) {
        co_await NextFrame();
        ++ticks;
    }
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    struct Case {
        const char* name;
        std::function<void(Owner&)> stop;
        int ticksAfterStop;  // a destroy lands at the end of the frame, after that frame's tick
    };
    const Case cases[] = {
        {"StopAllRoutines", [](Owner& o) { o.StopAllRoutines(); }, 0},
        {"component disabled", [](Owner& o) { o.SetEnabled(false); }, 0},
        {"object deactivated", [](Owner& o) { o.Object().SetActive(false); }, 0},
        {"parent deactivated", [](Owner& o) { o.Object().Parent()->SetActive(false); }, 0},
        {"component destroyed", [](Owner& o) { o.GetScene().Destroy(&o); }, 1},
        {"object destroyed", [](Owner& o) { o.GetScene().Destroy(&o.Object()); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = scene.CreateObject("parent");
        Owner& o = scene.CreateObject("child", &parent).AddComponent<Owner>();
        scene.RunFrame(0.1);
        Guard g;
        std::weak_ptr<int> frameAlive = g.alive;
        int ticks = 0;
        o.StartRoutine(Forever(std::move(g), ticks));
        scene.RunFrame(0.1);
        ASSERT_EQ(ticks, 1);
        c.stop(o);
        scene.RunFrame(0.1);
        scene.RunFrame(0.1);
        EXPECT_EQ(ticks, 1 + c.ticksAfterStop);
        EXPECT_TRUE(frameAlive.expired()) << "the routine's frame is released";
        scene.Destroy(&parent);
        scene.RunFrame(0.1);
    }
}

TEST_F(RoutineTest, InactiveComponentCannotStartARoutine) {
    owner->SetEnabled(false);
    int ticks = 0;
    EXPECT_EQ(owner->StartRoutine(Forever(Guard{}, ticks)), 0u);
    EXPECT_EQ(scene.routines.Count(), 0u);
}

Routine Child(std::vector<std::string>& log, Guard, int frames) {
    log.push_back("child begins");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log, const long long& frame) {
    log.push_back("parent begins " + std::to_string(frame));
    co_await Child(log, Guard{}, 2);
    log.push_back("parent goes on " + std::to_string(frame));
    co_await NextFrame();
    log.push_back("parent ends " + std::to_string(frame));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    std::vector<std::string> log;
    owner->StartRoutine(Parent(log, scene.time.frameCount));
    FramesUntil([] { return false; }, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins 1", "child begins", "child ends", "parent goes on 3",
                                             "parent ends 4"}));
}

TEST_F(RoutineTest, StoppingTheParentEndsTheNestedRoutine) {
    Guard g;
    std::weak_ptr<int> childAlive = g.alive;
    std::vector<std::string> log;
    auto parent = [](std::vector<std::string>& log, Guard g) -> Routine {
        co_await Child(log, std::move(g), 100);
        log.push_back("parent goes on");
    };
    auto id = owner->StartRoutine(parent(log, std::move(g)));
    scene.RunFrame(0.1);
    EXPECT_TRUE(scene.routines.IsRunning(id));
    owner->StopRoutine(id);
    EXPECT_FALSE(scene.routines.IsRunning(id));
    EXPECT_TRUE(childAlive.expired());
    scene.RunFrame(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"child begins"});
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndTheFrameGoesOn) {
    testsupport::LogCapture logs;
    scene.CreateObject("probe").AddComponent<Probe>(journal, "p");
    int otherTicks = 0;
    owner->StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    owner->StartRoutine(Forever(Guard{}, otherTicks));
    scene.RunFrame(0.1);
    scene.RunFrame(0.1);
    EXPECT_TRUE(logs.Contains("boom"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(journal.Of("LateUpdate").size(), 2u) << "the frame went on after the failure";
    EXPECT_EQ(otherTicks, 2);
    EXPECT_EQ(scene.routines.Count(), 1u);
}

TEST_F(RoutineTest, FailingConditionIsLoggedAndTheFrameGoesOn) {
    testsupport::LogCapture logs;
    scene.CreateObject("probe").AddComponent<Probe>(journal, "p");
    owner->StartRoutine([]() -> Routine {
        co_await WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
    }());
    scene.RunFrame(0.1);
    scene.RunFrame(0.1);
    EXPECT_TRUE(logs.Contains("bad condition"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(journal.Of("LateUpdate").size(), 2u);
    EXPECT_EQ(scene.routines.Count(), 0u);
}

TEST_F(RoutineTest, ParentCanCatchTheFailureOfANestedRoutine) {
    testsupport::LogCapture logs;
    std::string caught;
    owner->StartRoutine([](std::string& caught) -> Routine {
        try {
            co_await []() -> Routine {
                co_await NextFrame();
                throw std::runtime_error("child failed");
            }();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    }(caught));
    scene.RunFrame(0.1);
    EXPECT_EQ(caught, "child failed");
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace enginetest
