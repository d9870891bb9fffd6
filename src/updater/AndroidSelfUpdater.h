#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace platform {
class HttpClient;
class InstallBridge;
}
namespace ui {
class Button;
class Element;
class Label;
class ProgressBar;
}

namespace updater {

class UpdaterHost;

// Keeps the installed client up to date without an app store. When it starts it covers the screen, asks the
// website's download area for the current version and, when that differs from the running app's in any way,
// downloads the package into the persistent data folder, verifies it and offers to install it through the
// device's installer, then follows the installation. After any failure the player may continue into the game
// with the installed client. It lives on the interface root, and only where the device has an installer (the
// scene assembly decides; it tests no platform itself). Its texts are fixed English, outside the translations.
class AndroidSelfUpdater : public engine::Component {
public:
    static constexpr const char* kVersionPath = "/download/version.txt";
    static constexpr const char* kPackagePath = "/download/TDR_Android.apk";
    // The package's SHA-256, which the site may publish beside the version file.
    static constexpr const char* kDigestPath = "/download/TDR_Android.apk.sha256";
    static constexpr const char* kApkFileName = "tdr-update.apk";

    // Set by whoever places the component, before it starts.
    std::shared_ptr<platform::InstallBridge> bridge;
    std::shared_ptr<UpdaterHost> host;
    platform::HttpClient* httpClient = nullptr;  // none: the shared client
    double versionTimeoutSeconds = 20;           // the version text and the digest
    // The package has no whole-transfer limit (it may be large on a slow line), but a download that receives
    // nothing for this long ends as failed, so a silent server never keeps the player on the overlay.
    double downloadStallSeconds = 30;

    std::shared_ptr<ui::Element> overlay;
    std::shared_ptr<ui::Label> statusLabel;
    std::shared_ptr<ui::ProgressBar> progressBar;  // 0 to 100
    std::shared_ptr<ui::Button> actionButton;      // "RETRY" or "INSTALL UPDATE"
    std::shared_ptr<ui::Button> continueButton;    // "CONTINUE", after a failure
    std::string serverVersion;  // the version file's text, trimmed
    std::string apkPath;        // the data folder's "tdr-update.apk"; empty when the app has no data folder
    bool updateReady = false;     // a verified package for serverVersion lies at apkPath
    bool installPending = false;  // the system installer was started and its status is polled
    bool checkBusy = false;       // a check or download is running

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    void BuildOverlay();
    // Status text, progress and the action button (shown only with a text); hides the continue button.
    void SetStatus(const std::string& text, float progress, std::optional<std::string> buttonText);
    // Ends the running step: the failure text, the action that still makes sense, and "CONTINUE".
    void ShowFailure(const std::string& text);
    void CloseOverlay();
    engine::Routine CheckForUpdate();
    engine::Routine DownloadUpdate();
    // Nothing when the file is an acceptable update, else the reason shown to the player. The bridge's errors
    // reach the caller.
    std::optional<std::string> VerifyApk(const std::string& path);
    void OnAction();
    // Deletes the file when it exists; a failure is logged and ignored.
    static void DeleteTemporaryApk(const std::string& path);

private:
    engine::Routine UpdateCheckRoutine();
    engine::Routine UpdateDownloadRoutine();
    bool CachedPackageReady();
    void PollInstall();
    void ShowReady();
    bool OverlayShown() const;
    // The site's address with a path of its download area.
    std::string SiteAddress(const char* path) const;

    // The allow-installs screen is up: returning to the app refreshes it, and nothing else.
    bool awaitingInstallPermission = false;
};

}  // namespace updater
