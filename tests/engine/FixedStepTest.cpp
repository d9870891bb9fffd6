#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace enginetest {
namespace {

using engine::Scene;

// Counts the fixed steps of each frame and checks that they all come before the frame's update.
class StepCounter : public engine::Component {
public:
    void FixedUpdate() override {
        const auto& t = GetTime();
        EXPECT_TRUE(t.inFixedTimeStep);
        EXPECT_DOUBLE_EQ(t.deltaTime, t.fixedDeltaTime);
        EXPECT_FALSE(updatedThisFrame) << "a fixed step after the frame's update";
        ++steps;
    }
    void Update() override {
        EXPECT_FALSE(GetTime().inFixedTimeStep);
        updatedThisFrame = true;
    }
    void LateUpdate() override {
        perFrame.push_back(steps);
        steps = 0;
        updatedThisFrame = false;
    }
    int steps = 0;
    bool updatedThisFrame = false;
    std::vector<int> perFrame;
};

TEST(FixedStepTest, AccumulatesFrameTimeIntoWholeSteps) {
    struct Case {
        const char* name;
        double fixedDelta;
        std::vector<double> frames;
        std::vector<int> steps;
        double timeScale = 1;
    };
    const Case cases[] = {
        {"slower frames than steps", 0.02, {0.05, 0.05, 0.05, 0.05}, {2, 3, 2, 3}},
        {"faster frames than steps", 0.02, {0.01, 0.01, 0.01, 0.01}, {0, 1, 0, 1}},
        {"client step at 60 fps", 0.016, {1 / 60.0, 1 / 60.0, 1 / 60.0}, {1, 1, 1}},
        {"a stalled frame is clamped to maximumDeltaTime", 0.02, {5.0, 0.02}, {16, 1}},
        {"negative durations count as none", 0.02, {-1.0, 0.02}, {0, 1}},
        {"time scale slows the steps", 0.02, {0.04, 0.04}, {1, 1}, 0.5},
        {"paused time takes no steps", 0.02, {0.04, 0.04}, {0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.time.fixedDeltaTime = c.fixedDelta;
        scene.time.timeScale = c.timeScale;
        auto& counter = scene.CreateObject("o").AddComponent<StepCounter>();
        for (double dt : c.frames) scene.RunFrame(dt);
        EXPECT_EQ(counter.perFrame, c.steps);
    }
}

TEST(FixedStepTest, SlowFrameDeltaIsClampedAndUnscaledTimeIsNot) {
    Scene scene;
    scene.time.maximumDeltaTime = 0.1;
    scene.RunFrame(2.0);
    EXPECT_DOUBLE_EQ(scene.time.deltaTime, 0.1);
    EXPECT_DOUBLE_EQ(scene.time.time, 0.1);
    EXPECT_DOUBLE_EQ(scene.time.unscaledDeltaTime, 2.0);
    EXPECT_DOUBLE_EQ(scene.time.unscaledTime, 2.0);
    EXPECT_NEAR(scene.time.fixedTime, 0.1, 1e-9);
    EXPECT_EQ(scene.time.frameCount, 1);
}

}  // namespace
}  // namespace enginetest
