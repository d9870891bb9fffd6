#include <gtest/gtest.h>

#include <fstream>

#include "platform/StandInInstallBridge.h"
#include "support/TempDir.h"

namespace {

using platform::StandInInstallBridge;

// The stand-in reads its package files as the device reads archives: the package's id, code and name, and
// -1 for anything that is not a package of the app asked about.
TEST(StandInInstallBridgeTest, ReadsStandInPackagesAndNothingElse) {
    const std::string app = "net.tidereach.client";
    struct Case {
        const char* name;
        std::string text;
        std::int64_t code;
        std::optional<std::string> versionName;
    };
    const Case cases[] = {
        {"named", StandInInstallBridge::Format({app, 7, "1.4.0"}), 7, "1.4.0"},
        {"unnamed", StandInInstallBridge::Format({app, 8, std::nullopt}), 8, std::nullopt},
        {"another app", StandInInstallBridge::Format({"net.other", 9, "1.0"}), -1, std::nullopt},
        {"not a package", "PK\x03\x04 some archive", -1, std::nullopt},
        {"bad code", std::string(StandInInstallBridge::kMagic) + "\npackage: " + app + "\nversionCode: 12x\n", -1,
         std::nullopt},
        {"no code", std::string(StandInInstallBridge::kMagic) + "\npackage: " + app + "\nversionName: 1\n", -1,
         std::nullopt},
        {"empty", "", -1, std::nullopt},
    };
    testsupport::TempDir dir;
    StandInInstallBridge bridge;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = (dir.Path() / "package.apk").string();
        std::ofstream(file, std::ios::binary) << c.text;
        EXPECT_EQ(bridge.GetArchiveVersionCode(file, app), c.code);
        EXPECT_EQ(bridge.GetArchiveVersionName(file, app), c.versionName);
    }
    EXPECT_EQ(bridge.GetArchiveVersionCode((dir.Path() / "missing.apk").string(), app), -1);
}

TEST(StandInInstallBridgeTest, PlaysAnInstallationOutAndFailsTheCallItIsTold) {
    StandInInstallBridge bridge;
    bridge.installAllowed = false;
    EXPECT_THROW(bridge.InstallApk("/data/tdr-update.apk"), platform::InstallBridgeError);
    bridge.OpenInstallSettings();
    EXPECT_TRUE(bridge.CanInstall());
    bridge.pendingPolls = 2;
    bridge.outcome = platform::InstallBridge::kFailed;
    bridge.InstallApk("/data/tdr-update.apk");
    EXPECT_EQ(bridge.installedPath, "/data/tdr-update.apk");
    EXPECT_NE(bridge.GetInstallStatus(), platform::InstallBridge::kFailed);
    EXPECT_NE(bridge.GetInstallStatus(), platform::InstallBridge::kFailed);
    EXPECT_EQ(bridge.GetInstallStatus(), platform::InstallBridge::kFailed);
    EXPECT_FALSE(bridge.GetInstallError().empty());
    bridge.failingCall = "getInstalledVersionCode";
    EXPECT_THROW(bridge.GetInstalledVersionCode(bridge.packageName), platform::InstallBridgeError);
    EXPECT_EQ(bridge.calls.back(), "getInstalledVersionCode");
}

}  // namespace
