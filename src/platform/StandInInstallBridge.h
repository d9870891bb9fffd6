#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/InstallBridge.h"

namespace platform {

// The desktop's stand-in for the device's installer, so the self-updater's flow can run and be seen where no
// package installer exists. It reads small stand-in package files in place of package archives (text: the
// first line "TIDEREACH STAND-IN PACKAGE", then "package: ", "versionCode: " and "versionName: " lines) and plays
// an installation out by its settings. It is the tests' double too: it records its calls and can fail any.
class StandInInstallBridge final : public InstallBridge {
public:
    struct Package {
        std::string packageName;
        std::int64_t versionCode = 0;
        std::optional<std::string> versionName;
    };
    static constexpr const char* kMagic = "TIDEREACH STAND-IN PACKAGE";
    // The file text of a stand-in package.
    static std::string Format(const Package& package);
    // The package a file holds; nothing when it is missing, unreadable or not a stand-in package.
    static std::optional<Package> Read(const std::string& path);

    // The app this bridge runs in.
    std::string packageName = "net.tidereach.client";
    std::int64_t installedVersionCode = 1;
    bool installAllowed = true;
    // Opening the install settings allows installs, as a player who says yes there.
    bool settingsAllowInstalls = true;
    // Status polls that answer "pending" once the installer has started; then the outcome.
    int pendingPolls = 0;
    int outcome = kInstalled;
    std::string installError = "The package conflicts with an installed package";
    // A call, by the bridge's own name ("canInstall", "installApk", "getInstallStatus", ...), that throws.
    std::string failingCall;
    // Runs at the start of every call, with its name.
    std::function<void(const std::string&)> onCall;

    // The calls made, by name, oldest first; the package handed to the installer.
    std::vector<std::string> calls;
    std::string installedPath;

    std::string PackageName() override;
    bool CanInstall() override;
    void InstallApk(const std::string& path) override;
    void OpenInstallSettings() override;
    int GetInstallStatus() override;
    std::string GetInstallError() override;
    std::int64_t GetArchiveVersionCode(const std::string& path, const std::string& packageName) override;
    std::optional<std::string> GetArchiveVersionName(const std::string& path,
                                                     const std::string& packageName) override;
    std::int64_t GetInstalledVersionCode(const std::string& packageName) override;

private:
    // Records the call; throws when it is the failing one.
    void Enter(const char* call);
    bool installing = false;
    int pollsLeft = 0;
};

}  // namespace platform
