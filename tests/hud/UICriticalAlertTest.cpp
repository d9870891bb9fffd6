#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "hud/UICriticalAlert.h"

namespace {

// Every screen calls the alert with the message first; the session reaches it through its view.
TEST(UICriticalAlertTest, TheMessageComesBeforeTheTitle) {
    engine::Scene scene;
    auto& alert = scene.CreateObject("Alert").AddComponent<hud::UICriticalAlert>();
    world::AlertView& view = alert;
    view.Show("Wrong password", "Login Error!");
    EXPECT_EQ(alert.shownMessage, "Wrong password");
    EXPECT_EQ(alert.shownTitle, "Login Error!");
}

}  // namespace
