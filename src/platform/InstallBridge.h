#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// A call of the install bridge that failed on the device's side (its text says why).
class InstallBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device's package installer, as the self-updater uses it: reading package archives, the permission to
// install, the system installer and its status. Calls are synchronous, on the main thread; any of them may throw
// InstallBridgeError.
class InstallBridge {
public:
    // Values of GetInstallStatus; any other value means the installation is still pending.
    static constexpr int kInstalled = 2;
    static constexpr int kFailed = 3;

    virtual ~InstallBridge() = default;

    // The running app's package id.
    virtual std::string PackageName() = 0;
    // Whether this app may install packages.
    virtual bool CanInstall() = 0;
    // Starts the system installer on the package file.
    virtual void InstallApk(const std::string& path) = 0;
    // Opens the system screen where the player allows installs for this app.
    virtual void OpenInstallSettings() = 0;
    virtual int GetInstallStatus() = 0;
    // The failure text after status kFailed.
    virtual std::string GetInstallError() = 0;
    // The package file's version code; negative when the file is not a package of packageName.
    virtual std::int64_t GetArchiveVersionCode(const std::string& path, const std::string& packageName) = 0;
    // The package file's version name; nothing when it has none.
    virtual std::optional<std::string> GetArchiveVersionName(const std::string& path,
                                                             const std::string& packageName) = 0;
    virtual std::int64_t GetInstalledVersionCode(const std::string& packageName) = 0;
};

}  // namespace platform
