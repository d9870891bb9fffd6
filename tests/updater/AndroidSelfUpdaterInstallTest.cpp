// Installing a verified package through the stand-in installer, and the overlay's screens as drawn.
#include <algorithm>

#include "SelfUpdaterTestSupport.h"
#include "support/LogCapture.h"

namespace updatertest {
namespace {

using devserver::DownloadArea;
using devserver::HttpReply;
using testsupport::HeadlessPanel;
namespace fs = std::filesystem;

class SelfUpdaterInstallTest : public SelfUpdaterTest {
protected:
    // The site's package downloaded and verified, "INSTALL UPDATE" offered.
    void PlaceReady() {
        Place();
        ASSERT_TRUE(Settle());
        ASSERT_EQ(Status(), "UPDATE READY: 0.2.0");
    }
    std::size_t Calls(const std::string& name) const {
        return static_cast<std::size_t>(std::count(bridge->calls.begin(), bridge->calls.end(), name));
    }
    void ReturnToTheApp() {
        ui.scene.SetFocus(false);
        ui.Frames(1);
        ui.scene.SetFocus(true);
        ui.Frames(1);
    }
};

TEST_F(SelfUpdaterInstallTest, TheInstallerIsStartedOnTheKeptPackageAndFollowedToTheEnd) {
    bridge->pendingPolls = 3;
    PlaceReady();
    EXPECT_EQ(Calls("getInstallStatus"), 0u);  // polled only once an installation runs
    updater->actionButton->Click();
    EXPECT_EQ(Status(), "CONFIRM UPDATE IN ANDROID");
    EXPECT_EQ(Action(), "");
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(bridge->installedPath, ApkPath().string());
    EXPECT_TRUE(updater->installPending);
    updater->OnAction();  // nothing while the installer runs
    EXPECT_EQ(Calls("canInstall"), 1u);

    ui.Frames(2);
    EXPECT_EQ(Status(), "CONFIRM UPDATE IN ANDROID");
    ASSERT_TRUE(RunUntil([&] { return !updater->installPending; }));
    EXPECT_EQ(Status(), "UPDATE INSTALLED. REOPEN THE GAME.");
    EXPECT_EQ(Action(), "");
    EXPECT_FALSE(ContinueShown());
    const auto polls = Calls("getInstallStatus");
    EXPECT_EQ(polls, 4u);
    ui.Frames(5);
    EXPECT_EQ(Calls("getInstallStatus"), polls);
}

// The player is sent to the system's settings, allows installs there and comes back to the offer.
TEST_F(SelfUpdaterInstallTest, WithoutThePermissionTheSettingsOpenAndReturningOffersTheInstallAgain) {
    bridge->installAllowed = false;
    PlaceReady();
    updater->actionButton->Click();
    EXPECT_EQ(Calls("openInstallSettings"), 1u);
    EXPECT_EQ(Calls("installApk"), 0u);
    EXPECT_EQ(Status(), "ALLOW INSTALLS FOR THIS APP, THEN RETURN");
    EXPECT_EQ(Action(), "INSTALL UPDATE");
    EXPECT_FALSE(ContinueShown());
    ReturnToTheApp();
    EXPECT_EQ(Status(), "UPDATE READY: 0.2.0");
    EXPECT_EQ(Action(), "INSTALL UPDATE");
    updater->actionButton->Click();
    EXPECT_EQ(Status(), "CONFIRM UPDATE IN ANDROID");
    EXPECT_EQ(Calls("installApk"), 1u);
}

TEST_F(SelfUpdaterInstallTest, AFailedInstallationIsLoggedAndTheInstallOfferedAgain) {
    bridge->outcome = platform::InstallBridge::kFailed;
    bridge->installError = "Not enough space";
    PlaceReady();
    testsupport::LogCapture log;
    updater->actionButton->Click();
    ASSERT_TRUE(RunUntil([&] { return !updater->installPending; }));
    EXPECT_EQ(Status(), "INSTALL FAILED");
    EXPECT_EQ(Action(), "INSTALL UPDATE");
    EXPECT_TRUE(ContinueShown());
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, std::vector<std::string>{"Android update failed: Not enough space"});
    updater->actionButton->Click();
    EXPECT_EQ(Calls("installApk"), 2u);
}

TEST_F(SelfUpdaterInstallTest, InstallerErrorsEndOnAFailureThatKeepsThePackage) {
    struct Case {
        const char* failing;
        bool allowed;
        int outcome;
        std::string status;
    };
    const Case cases[] = {
        {"canInstall", true, platform::InstallBridge::kInstalled, "INSTALL COULD NOT START"},
        {"installApk", true, platform::InstallBridge::kInstalled, "INSTALL COULD NOT START"},
        {"openInstallSettings", false, platform::InstallBridge::kInstalled, "INSTALL COULD NOT START"},
        {"getInstallStatus", true, platform::InstallBridge::kInstalled, "INSTALL FAILED"},
        {"getInstallError", true, platform::InstallBridge::kFailed, "INSTALL FAILED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        Reset();
        bridge->installAllowed = c.allowed;
        bridge->outcome = c.outcome;
        PlaceReady();
        bridge->failingCall = c.failing;
        testsupport::LogCapture log;
        updater->actionButton->Click();
        ui.Frames(2);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(Action(), "INSTALL UPDATE");
        EXPECT_TRUE(ContinueShown());
        EXPECT_FALSE(updater->installPending);
        EXPECT_TRUE(log.Contains(std::string(c.failing) + " failed")) << testing::PrintToString(log.Texts());
        EXPECT_GE(log.Count(engine::LogLevel::Exception), 1);
    }
}

// Coming back to the app refreshes only the allow-installs screen: the end of an installation, or a failure
// with its way into the game, stays as it is.
TEST_F(SelfUpdaterInstallTest, ReturningToTheAppKeepsAFinalScreen) {
    struct Case {
        const char* name;
        int outcome;
        std::string failing;
        std::string status;
    };
    const Case cases[] = {
        {"installed", platform::InstallBridge::kInstalled, "", "UPDATE INSTALLED. REOPEN THE GAME."},
        {"installation failed", platform::InstallBridge::kFailed, "", "INSTALL FAILED"},
        {"installer did not start", platform::InstallBridge::kInstalled, "installApk", "INSTALL COULD NOT START"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        bridge->outcome = c.outcome;
        PlaceReady();
        bridge->failingCall = c.failing;
        updater->actionButton->Click();
        ASSERT_TRUE(RunUntil([&] { return !updater->installPending; }));
        ASSERT_EQ(Status(), c.status);
        const bool continueShown = ContinueShown();
        const std::string action = Action();
        ReturnToTheApp();
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(ContinueShown(), continueShown);
        EXPECT_EQ(Action(), action);
    }
}

// One picture per screen, under the build's screenshots folder: the dim cover, the panel, the bar and the
// buttons where the screen has them.
class SelfUpdaterScreensTest : public SelfUpdaterInstallTest {
protected:
    void Shoot(const std::string& name) {
        SCOPED_TRACE(name);
        ui.Render();
        ASSERT_TRUE(ui.view.SavePng("updater_" + name));
        // the cover's 95 % over the test's background
        const ui::Color cover{0.0335f, 0.0535f, 0.0935f, 1};
        EXPECT_TRUE(HeadlessPanel::Near(ui.view.Pixel(8, 8), cover, 0.03f)) << HeadlessPanel::Show(ui.view.Pixel(8, 8));
        const ui::Rect panel = updater->statusLabel->Parent()->WorldBound();
        EXPECT_NEAR(panel.width, 500, 0.5);
        EXPECT_TRUE(HeadlessPanel::Near(ui.view.Pixel(panel.x + 8, panel.y + 8), {0.12f, 0.16f, 0.22f, 1}, 0.03f));
        const ui::Rect bar = updater->progressBar->WorldBound();
        const bool full = Progress() >= 100;
        const ui::Color fill{0.2f, 0.6f, 0.2f, 1}, track{0.2f, 0.2f, 0.2f, 1};
        const float middle = bar.y + bar.height / 2;
        EXPECT_TRUE(HeadlessPanel::Near(ui.view.Pixel(bar.x + 3, middle), Progress() > 0 ? fill : track));
        if (full) {
            EXPECT_TRUE(HeadlessPanel::Near(ui.view.Pixel(bar.x + bar.width - 3, middle), fill));
        }
        for (auto* button : {updater->actionButton.get(), updater->continueButton.get()}) {
            if (button->Style().GetDisplay() == ui::DisplayStyle::None) continue;
            const ui::Rect r = button->WorldBound();
            EXPECT_NEAR(r.width, 440, 0.5);
            EXPECT_NEAR(r.height, 55, 0.5);
            EXPECT_TRUE(HeadlessPanel::Near(ui.view.Pixel(r.x + 6, r.y + 6), {0.89f, 0.89f, 0.89f, 1}));
        }
    }
};

TEST_F(SelfUpdaterScreensTest, EveryScreen) {
    // checking: the version request has not been answered
    versionTimeout = 30;
    server->SetReply(DownloadArea::kVersionPath, HttpReply::Stalled());
    Place();
    Shoot("checking");

    // downloading, half way
    versionTimeout = 10;
    Reset();
    ASSERT_TRUE(PlaceHalfDownloaded());
    Shoot("downloading");

    // verifying: drawn while the installer reads the package
    Reset();
    bool verifyingShot = false;
    bridge->onCall = [&](const std::string& call) {
        if (call == "getPackageName" && !verifyingShot && Status() == "VERIFYING UPDATE") {
            verifyingShot = true;
            Shoot("verifying");
        }
    };
    PlaceReady();
    EXPECT_TRUE(verifyingShot);
    bridge->onCall = nullptr;
    Shoot("ready");

    bridge->installAllowed = false;
    bridge->settingsAllowInstalls = true;
    bridge->pendingPolls = 3;
    updater->actionButton->Click();
    Shoot("allow_installs");
    updater->actionButton->Click();
    Shoot("confirm_in_android");
    ASSERT_TRUE(RunUntil([&] { return !updater->installPending; }));
    ASSERT_EQ(Status(), "UPDATE INSTALLED. REOPEN THE GAME.");
    Shoot("installed");

    Reset();
    bridge->outcome = platform::InstallBridge::kFailed;
    PlaceReady();
    updater->actionButton->Click();
    ASSERT_TRUE(RunUntil([&] { return !updater->installPending; }));
    Shoot("install_failed");

    Reset();
    server->SetReply(DownloadArea::kPackagePath, HttpReply::Failed());
    Place();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Status(), "DOWNLOAD FAILED");
    Shoot("download_failed");

    // the longest reason wraps inside the panel
    Reset();
    ServePackage(StandInInstallBridge::Format({"net.tidereach.client", 3, std::nullopt}));
    ServeVersion("0.2.0-release-candidate");
    Place();
    ASSERT_TRUE(Settle());
    Shoot("unversioned");
    const ui::Rect label = updater->statusLabel->WorldBound();
    const ui::Rect panel = updater->statusLabel->Parent()->WorldBound();
    EXPECT_GE(label.x, panel.x + 30 - 0.5);
    EXPECT_LE(label.x + label.width, panel.x + panel.width - 30 + 0.5);
    EXPECT_GT(label.height, 40);  // two lines
}

}  // namespace
}  // namespace updatertest
