#include <gtest/gtest.h>

#include "engine/Handle.h"
#include "engine/Scene.h"
#include "Probe.h"
#include "support/SceneRunner.h"

namespace enginetest {
namespace {

using engine::Handle;
using engine::Scene;
using engine::SceneObject;
using Lines = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { scene.time.fixedDeltaTime = 0.02; }
    Probe& Add(SceneObject& o, const std::string& id, int order = 0) { return o.AddComponent<Probe>(journal, id, order); }
    void Frame() { scene.RunFrame(0.02); }

    Journal journal;
    Scene scene;
};

TEST_F(LifecycleTest, HooksRunInLifecycleOrder) {
    SceneObject& o = scene.CreateObject("o");
    Add(o, "a");
    Frame();
    Frame();
    o.SetActive(false);
    scene.Destroy(&o);
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                                    "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable"}));
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.lines, Lines{"a.OnDestroy"});
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    parent.SetActive(false);
    Add(child, "c");
    Frame();
    EXPECT_TRUE(journal.lines.empty()) << "a component below an inactive parent must not wake";

    parent.SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"c.Awake", "c.OnEnable"}));
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.lines, (Lines{"c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));

    journal.Clear();
    parent.SetActive(false);
    Frame();
    EXPECT_EQ(journal.lines, Lines{"c.OnDisable"}) << "deactivation disables and stops the updates";

    journal.Clear();
    parent.SetActive(true);
    Frame();
    EXPECT_EQ(journal.lines, (Lines{"c.OnEnable", "c.FixedUpdate", "c.Update", "c.LateUpdate"}))
        << "no second Awake or Start";
}

TEST_F(LifecycleTest, DisabledComponentWakesButNeitherStartsNorUpdates) {
    SceneObject& o = scene.CreateObject("o");
    Probe& p = Add(o, "p");
    p.SetEnabled(false);
    Frame();
    EXPECT_EQ(journal.lines, Lines{"p.Awake"});
    journal.Clear();
    p.SetEnabled(true);
    Frame();
    EXPECT_EQ(journal.lines, (Lines{"p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, HigherExecutionOrderWakesAndUpdatesAfterAllOthers) {
    SceneObject& o = scene.CreateObject("o");
    Add(o, "late", 100);
    Add(scene.CreateObject("x"), "a");
    Add(o, "early", -5);
    Add(scene.CreateObject("y"), "b");
    Frame();
    const Lines expected{"early", "a", "b", "late"};
    for (const char* hook : {"Awake", "OnEnable", "Start", "Update", "FixedUpdate", "LateUpdate"}) {
        SCOPED_TRACE(hook);
        Lines got;
        for (auto& l : journal.Of(hook)) got.push_back(l.substr(0, l.find('.')));
        EXPECT_EQ(got, expected);
    }
}

TEST_F(LifecycleTest, ExecutionOrderHoldsAcrossDestroysAndLaterAdditions) {
    SceneObject& o = scene.CreateObject("o");
    Probe& a = Add(o, "a", 0);
    Add(o, "b", 10);
    Probe& c = Add(o, "c", 10);
    Frame();
    scene.Destroy(&a);
    Frame();
    Probe& e = Add(o, "e", 5);
    Add(o, "f", -1);
    Add(o, "g", 10);
    scene.Destroy(&c);
    Frame();
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Of("Update"), (Lines{"f.Update", "e.Update", "b.Update", "g.Update"}));
    EXPECT_EQ(scene.FindObjectsOfType<Probe>().size(), 4u);
    scene.Destroy(&e);
    Add(o, "h", 5);
    Frame();
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Of("Update"), (Lines{"f.Update", "h.Update", "b.Update", "g.Update"}));
}

TEST_F(LifecycleTest, LateActivationWakesTheSubtreeInExecutionOrder) {
    // a panel that places its children's elements when it wakes must wake after them
    SceneObject& root = scene.CreateObject("root");
    root.SetActive(false);
    Add(root, "panel", 100);
    SceneObject& button = scene.CreateObject("button", &root);
    Add(button, "button");
    Frame();
    root.SetActive(true);
    EXPECT_EQ(journal.Of("Awake"), (Lines{"button.Awake", "panel.Awake"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    SceneObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    SceneObject& o = scene.CreateObject("o");
    Add(o, "a");
    Add(scene.CreateObject("child", &o), "b");
    Frame();
    journal.Clear();
    o.SetParent(&hidden);
    EXPECT_EQ(journal.lines, (Lines{"a.OnDisable", "b.OnDisable"}));
    journal.Clear();
    o.SetParent(nullptr);
    EXPECT_EQ(journal.lines, (Lines{"a.OnEnable", "b.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
    SceneObject& o = scene.CreateObject("o");
    Probe& spawner = Add(o, "spawner");
    Frame();
    journal.Clear();
    spawner.onUpdate = [&] {
        spawner.onUpdate = nullptr;
        Add(scene.CreateObject("new"), "n");
    };
    Frame();
    EXPECT_EQ(journal.lines, (Lines{"spawner.FixedUpdate", "spawner.Update", "n.Awake", "n.OnEnable", "spawner.LateUpdate"}))
        << "wakes at once, takes no part in the rest of this frame";
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.lines, (Lines{"n.Start", "spawner.FixedUpdate", "n.FixedUpdate", "spawner.Update", "n.Update",
                                    "spawner.LateUpdate", "n.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsAppliedAtTheEndOfTheFrameNeverWhileIterating) {
    SceneObject& killer = scene.CreateObject("killer");
    SceneObject& victim = scene.CreateObject("victim");
    Probe& k = Add(killer, "k");
    Add(victim, "v");
    Handle<SceneObject> victimHandle(&victim);
    Frame();
    journal.Clear();

    k.onUpdate = [&] { scene.Destroy(victimHandle.Get()); };
    Frame();
    EXPECT_EQ(journal.lines, (Lines{"k.FixedUpdate", "v.FixedUpdate", "k.Update", "v.Update", "k.LateUpdate", "v.LateUpdate",
                                    "v.OnDisable", "v.OnDestroy"}));
    EXPECT_FALSE(victimHandle);
    EXPECT_EQ(scene.Roots().size(), 1u);

    k.onUpdate = nullptr;
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Of("Update"), Lines{"k.Update"});
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForItsTime) {
    SceneObject& o = scene.CreateObject("o");
    Add(o, "o");
    Handle<SceneObject> h(&o);
    Frame();
    scene.Destroy(&o, 0.1);  // due at 0.12
    int frames = 0;
    while (h && frames < 20) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    EXPECT_NEAR(scene.time.time, 0.12, 1e-9);
}

TEST_F(LifecycleTest, HandlesReadNoneAfterDestroy) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    SceneObject& other = scene.CreateObject("other");
    Handle<SceneObject> hp(&parent), hc(&child), ho(&other);
    Handle<engine::Component> hcomp(&Add(child, "c"));
    Handle<Probe> hOtherComp(&Add(other, "o"));
    Frame();

    scene.Destroy(&parent);
    EXPECT_TRUE(hp) << "still there until the end of the frame";
    Frame();
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hcomp);
    EXPECT_EQ(hcomp.Get(), nullptr);
    EXPECT_TRUE(ho);
    EXPECT_TRUE(hOtherComp);

    scene.Destroy(hOtherComp.Get());
    Frame();
    EXPECT_FALSE(hOtherComp);
    EXPECT_TRUE(ho) << "destroying a component keeps its object";
    EXPECT_EQ(other.Components().size(), 0u);
}

TEST_F(LifecycleTest, DestroyCallbackThatAddsToTheDyingObjectIsSafe) {
    SceneObject& parent = scene.CreateObject("parent");
    for (int i = 0; i < 3; ++i) {
        SceneObject& child = scene.CreateObject("child", &parent);
        Probe& p = Add(child, "c" + std::to_string(i));
        // a going-away effect parented where the child was
        p.onDestroy = [&] { Add(scene.CreateObject("spawned", &parent), "s"); };
        Add(parent, "p" + std::to_string(i)).onDestroy = [&] { Add(parent, "late"); };
    }
    Frame();
    scene.Destroy(&parent);
    Frame();
    EXPECT_TRUE(scene.Roots().empty());
    // three children, three effects and three parent components; the parent's late additions never woke
    EXPECT_EQ(journal.Of("OnDestroy").size(), 9u);
    for (auto& l : journal.lines) EXPECT_NE(l, "late.Awake");
}

TEST_F(LifecycleTest, QuitReachesEveryRunningComponent) {
    Add(scene.CreateObject("a"), "a");
    SceneObject& off = scene.CreateObject("off");
    Add(off, "off");
    off.SetActive(false);
    Frame();
    scene.Quit();
    EXPECT_EQ(journal.Of("OnApplicationQuit"), Lines{"a.OnApplicationQuit"});
}

}  // namespace
}  // namespace enginetest

#include "engine/Check.h"

namespace {

TEST(CheckDeathTest, ABrokenInvariantStopsTheProgramWithItsMessage) {
    EXPECT_DEATH(TDR_CHECK(1 + 1 == 3, "arithmetic broke"), "\\[CHECK\\] arithmetic broke \\(1 \\+ 1 == 3\\)");
    TDR_CHECK(true, "never shown");
}

}  // namespace
