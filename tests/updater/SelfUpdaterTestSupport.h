#pragma once
// The self-updater on the interface root of a headless scene, against the local server's download area over
// loopback HTTPS and the stand-in installer, with its data folder in a fresh temporary folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "devserver/DevServer.h"
#include "devserver/DownloadArea.h"
#include "hud/HudTestScene.h"
#include "network/WebRequestTestSupport.h"
#include "platform/HttpClient.h"
#include "platform/StandInInstallBridge.h"
#include "support/TempDir.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/ProgressBar.h"
#include "updater/AndroidSelfUpdater.h"
#include "updater/UpdaterHost.h"

namespace updatertest {

using platform::StandInInstallBridge;
using updater::AndroidSelfUpdater;

struct TestHost final : updater::UpdaterHost {
    std::string version = "0.1.0";
    std::string dataPath;
    std::string website;
    std::string AppVersion() const override { return version; }
    std::string PersistentDataPath() const override { return dataPath; }
    std::string WebsiteAddress() const override { return website; }
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The fixtures' package: version name "0.2.0", code 2, for the site's version "0.2.0".
inline StandInInstallBridge::Package SitePackage() { return {"net.tidereach.client", 2, "0.2.0"}; }

// The suite's one local server and the client that trusts it come from the shared API fixture.
class SelfUpdaterTest : public webtest::LocalApiTest {
protected:
    void SetUp() override {
        LocalApiTest::SetUp();
        bridge = std::make_shared<StandInInstallBridge>();
        host = std::make_shared<TestHost>();
        host->dataPath = data.Path().string();
        host->website = server->ApiUrl("");
    }

    // For the next row of a table: no updater, an empty data folder, the site as in its files, a new installer.
    void Reset() {
        if (updater) ui.scene.Destroy(updater);
        ui.Frames(1);
        updater = nullptr;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            std::filesystem::remove_all(entry.path());
        server->ClearReplies();
        server->ClearRecords();
        bridge = std::make_shared<StandInInstallBridge>();
    }

    // Places the updater on the interface root; it starts (and sends the version request) on the next frame.
    AndroidSelfUpdater& Place() {
        updater = &ui.AddUnit<AndroidSelfUpdater>();
        updater->bridge = bridge;
        updater->host = host;
        updater->httpClient = client.get();
        updater->versionTimeoutSeconds = versionTimeout;
        updater->downloadStallSeconds = stallSeconds;
        ui.Frames(1);
        return *updater;
    }

    // Runs frames until the condition holds after one, or a few real seconds pass.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 5) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            ui.Frames(1);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Until no check or download runs.
    bool Settle() {
        return RunUntil([&] { return !updater->checkBusy; });
    }

    // The package the site serves, with its digest beside it.
    void ServePackage(const std::string& body) {
        using devserver::DownloadArea;
        server->SetReply(DownloadArea::kPackagePath, {200, body, "application/octet-stream"});
        server->SetReply(DownloadArea::kDigestPath, {200, DownloadArea::DigestLine(body), "text/plain"});
    }
    void ServePackage(const StandInInstallBridge::Package& package) {
        ServePackage(StandInInstallBridge::Format(package));
    }
    // Places the updater with a package that stops half way and stays silent; returns once the bar has moved.
    bool PlaceHalfDownloaded() {
        const std::string body = StandInInstallBridge::Format(SitePackage()) + std::string(20000, '#');
        ServePackage(body);
        server->SetReply(devserver::DownloadArea::kPackagePath,
                         devserver::HttpReply::StalledAfter(body, body.size() / 2));
        const double stall = stallSeconds;
        stallSeconds = 30;
        Place();
        stallSeconds = stall;
        return RunUntil([&] { return updater->progressBar->Value() > 0; });
    }
    void ServeVersion(const std::string& text) {
        server->SetReply(devserver::DownloadArea::kVersionPath, {200, text, "text/plain"});
    }
    // A verified package of an earlier run, with the version it was verified against.
    void CachePackage(const StandInInstallBridge::Package& package, const std::string& version) {
        WriteFile(ApkPath(), StandInInstallBridge::Format(package));
        WriteFile(ApkPath().string() + ".version", version);
    }

    std::filesystem::path ApkPath() const { return data.Path() / AndroidSelfUpdater::kApkFileName; }
    std::filesystem::path TempPath() const { return data.Path() / "tdr-update.apk.new"; }

    std::size_t Requests(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server->Records("request"))
            if (r["path"] == path) ++n;
        return n;
    }

    // What the player sees.
    bool OverlayShown() const { return updater->overlay && updater->overlay->Parent() != nullptr; }
    std::string Status() const { return updater->statusLabel->Text(); }
    float Progress() const { return updater->progressBar->Value(); }
    // The action button's text, empty while it is hidden.
    std::string Action() const {
        return updater->actionButton->Style().GetDisplay() == ui::DisplayStyle::None ? std::string()
                                                                                       : updater->actionButton->Text();
    }
    bool ContinueShown() const {
        return updater->continueButton->Style().GetDisplay() != ui::DisplayStyle::None;
    }

    testsupport::TempDir data;
    hudtest::HudScene ui;  // goes before the base's client: its routines hold requests of the client
    std::shared_ptr<StandInInstallBridge> bridge;
    std::shared_ptr<TestHost> host;
    AndroidSelfUpdater* updater = nullptr;
    // Short limits, so a silent server fails a test's step quickly.
    // room for a loaded machine (or a sanitizer build) to answer; a test that waits for a stall sets it short
    double versionTimeout = 10;
    static constexpr double kStallTimeout = 0.5;
    double stallSeconds = 0.3;
};

}  // namespace updatertest
