#include "platform/StandInInstallBridge.h"

#include <charconv>
#include <fstream>

#include "engine/Log.h"
#include "engine/TextTrim.h"

namespace platform {

namespace {

// A stand-in package is a few short lines; anything longer is not one.
constexpr std::size_t kMaxLines = 32;
constexpr std::size_t kMaxLineBytes = 256;


}  // namespace

std::string StandInInstallBridge::Format(const Package& package) {
    std::string text = std::string(kMagic) + "\n";
    text += "package: " + package.packageName + "\n";
    text += "versionCode: " + std::to_string(package.versionCode) + "\n";
    if (package.versionName) text += "versionName: " + *package.versionName + "\n";
    return text;
}

std::optional<StandInInstallBridge::Package> StandInInstallBridge::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    if (!std::getline(in, line) || engine::TrimBlanks(line) != kMagic) return std::nullopt;
    Package package;
    bool hasCode = false;
    for (std::size_t n = 0; n < kMaxLines && std::getline(in, line); ++n) {
        if (line.size() > kMaxLineBytes) return std::nullopt;
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = std::string(engine::TrimBlanks(std::string_view(line).substr(0, colon)));
        std::string value = std::string(engine::TrimBlanks(std::string_view(line).substr(colon + 1)));
        if (key == "package") {
            package.packageName = value;
        } else if (key == "versionName") {
            package.versionName = value;
        } else if (key == "versionCode") {
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), package.versionCode);
            if (ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
            hasCode = true;
        }
    }
    if (package.packageName.empty() || !hasCode) return std::nullopt;
    return package;
}

void StandInInstallBridge::Enter(const char* call) {
    calls.emplace_back(call);
    if (onCall) onCall(call);
    if (failingCall == call) throw InstallBridgeError(std::string(call) + " failed (stand-in)");
}

std::string StandInInstallBridge::PackageName() {
    Enter("getPackageName");
    return packageName;
}

bool StandInInstallBridge::CanInstall() {
    Enter("canInstall");
    return installAllowed;
}

void StandInInstallBridge::InstallApk(const std::string& path) {
    Enter("installApk");
    if (!installAllowed) throw InstallBridgeError("installs are not allowed for this app");
    installedPath = path;
    installing = true;
    pollsLeft = pendingPolls;
    engine::Log::Info("Stand-in installer: installing " + path);
}

void StandInInstallBridge::OpenInstallSettings() {
    Enter("openInstallSettings");
    if (settingsAllowInstalls) installAllowed = true;
    engine::Log::Info(std::string("Stand-in installer: the install settings were opened; installs are ") +
                      (installAllowed ? "allowed" : "still not allowed"));
}

int StandInInstallBridge::GetInstallStatus() {
    Enter("getInstallStatus");
    if (!installing) return 0;
    if (pollsLeft > 0) {
        --pollsLeft;
        return 1;
    }
    return outcome;
}

std::string StandInInstallBridge::GetInstallError() {
    Enter("getInstallError");
    return installing && outcome == kFailed ? installError : std::string();
}

std::int64_t StandInInstallBridge::GetArchiveVersionCode(const std::string& path, const std::string& package) {
    Enter("getArchiveVersionCode");
    auto read = Read(path);
    if (!read || read->packageName != package) return -1;
    return read->versionCode;
}

std::optional<std::string> StandInInstallBridge::GetArchiveVersionName(const std::string& path,
                                                                       const std::string& package) {
    Enter("getArchiveVersionName");
    auto read = Read(path);
    if (!read || read->packageName != package) return std::nullopt;
    return read->versionName;
}

std::int64_t StandInInstallBridge::GetInstalledVersionCode(const std::string& package) {
    Enter("getInstalledVersionCode");
    if (package != packageName) throw InstallBridgeError("package " + package + " is not installed");
    return installedVersionCode;
}

}  // namespace platform
