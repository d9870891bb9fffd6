#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/GameScene.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/MemorySettingsStore.h"
#include "platform/MemoryCredentialStore.h"
#include "ui/EventSystem.h"

namespace {

// The client's scene holds an event system, so the interface's pointer test (which the local input asks
// before it takes a tap) sees the documents. Built without loading: loading would start the session.
TEST(GameSceneTest, TheSceneHasAnEventSystemForThePointerTest) {
    engine::FakeClock clock;
    engine::EngineOptions options;
    options.render = false;
    engine::MemorySettingsStore settings;  // before the engine, whose teardown saves them
    platform::MemoryCredentialStore credentials;
    engine::Engine engine(clock, options);
    app::GameScene::Build(engine, app::AppOptions{}, {&settings, &credentials});
    EXPECT_EQ(engine.scene.FindObjectsOfType<ui::EventSystem>(true).size(), 1u);
}

}  // namespace
