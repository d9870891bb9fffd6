// The self-updater as the app places it: only with the desktop's flag (the desktop has no installer of its
// own), and then over the interface, against the local server's download area and the stand-in installer.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "LocalClient.h"
#include "devserver/DevServer.h"
#include "engine/Clock.h"
#include "support/TempDir.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "updater/AndroidSelfUpdater.h"

namespace {

using updater::AndroidSelfUpdater;

TEST(UpdaterDemoTest, TheFlagRunsTheUpdaterAgainstTheStandInInstaller) {
    devserver::DevServer server;
    server.Start();
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "--updater-demo" : "no flag");
        testsupport::TempDir data;
        engine::FakeClock clock;
        localclient::LocalClient client(clock, 960, 540);
        ASSERT_TRUE(client.Build(server, [&](app::AppOptions& o) {
            o.updaterDemo = demo;
            o.website = server.ApiUrl("");
            o.dataDir = data.Path();
        }));
        auto frames = [&](const std::function<bool()>& done) {
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < deadline) {
                client.engine.Step();
                clock.Advance(1.0 / 60.0);
                if (done()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return false;
        };
        auto* updater = client.engine.scene.FindObjectOfType<AndroidSelfUpdater>(true);
        if (!demo) {
            EXPECT_EQ(updater, nullptr);
            continue;
        }
        ASSERT_NE(updater, nullptr);
        auto status = [&] { return updater->statusLabel ? updater->statusLabel->Text() : std::string(); };
        ASSERT_TRUE(frames([&] { return status() == "UPDATE READY: 0.2.0"; })) << status();
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "tdr-update.apk"));
        client.engine.RequestScreenshot(std::string(TDR_BINARY_DIR) + "/screenshots/updater_demo_ready.png");
        client.engine.Step();
        EXPECT_TRUE(client.engine.LastScreenshotOk());

        // the stand-in asks for the permission first, then installs in about two seconds
        updater->actionButton->Click();
        EXPECT_EQ(status(), "ALLOW INSTALLS FOR THIS APP, THEN RETURN");
        updater->actionButton->Click();
        EXPECT_EQ(status(), "CONFIRM UPDATE IN ANDROID");
        ASSERT_TRUE(frames([&] { return status() == "UPDATE INSTALLED. REOPEN THE GAME."; })) << status();
    }
}

}  // namespace
