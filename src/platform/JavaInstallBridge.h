#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/InstallBridge.h"

namespace platform {

// The game's Java install bridge on Android, "tdr.net.AndroidInstallBridge", through JNI: its static methods,
// each called with the host activity first, which is read from the player class's static field
// "currentActivity". The Java references made for a call are released after it, and a Java exception becomes
// InstallBridgeError with its text. Compiled where JNI is available (Android; a desktop with a JDK's headers).
class JavaInstallBridge final : public InstallBridge {
public:
    static constexpr const char* kBridgeClass = "tdr/net/AndroidInstallBridge";
    // The calling thread's JNIEnv, as void* so this header needs no JNI.
    using EnvProvider = std::function<void*()>;

    // playerClass: the host activity's class in JNI form ("a/b/Activity").
    JavaInstallBridge(EnvProvider env, std::string playerClass);

    // The installer of the device the client runs on: this bridge on Android, none on other platforms.
    static std::shared_ptr<InstallBridge> ForThisDevice();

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
    EnvProvider env;
    std::string playerClass;
};

}  // namespace platform
