// The check, the download and the verification of the self-updater.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/TextTrim.h"
#include "platform/FileHash.h"
#include "platform/InstallBridge.h"
#include "platform/PendingRequest.h"
#include "ui/controls/ProgressBar.h"
#include "updater/AndroidSelfUpdater.h"
#include "updater/PublishedDigest.h"
#include "updater/UpdaterHost.h"

namespace updater {

namespace {

constexpr const char* kVerificationFailed = "APK VERIFICATION FAILED";
// A version is one short line; a longer reply is some other page, not a version.
constexpr std::size_t kMaxVersionLength = 64;
constexpr std::size_t kMaxVersionFileBytes = 4096;


bool IsVersionText(const std::string& text) {
    if (text.empty() || text.size() > kMaxVersionLength) return false;
    return std::none_of(text.begin(), text.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

// The download area decides what is installed: it is read only over https, where the client checks the
// certificate chain and the host name.
bool IsHttps(const std::string& address) {
    constexpr std::string_view kScheme = "https://";
    if (address.size() <= kScheme.size()) return false;
    return std::equal(kScheme.begin(), kScheme.end(), address.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::optional<std::string> ReadVersionFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(kMaxVersionFileBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return std::string(engine::TrimBlanks(text));
}

void WriteVersionFile(const std::string& path, const std::string& version) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << version;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

engine::Routine AndroidSelfUpdater::CheckForUpdate() { return UpdateCheckRoutine(); }

engine::Routine AndroidSelfUpdater::DownloadUpdate() { return UpdateDownloadRoutine(); }

std::string AndroidSelfUpdater::SiteAddress(const char* path) const {
    std::string site = host->WebsiteAddress();
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site + path;
}

engine::Routine AndroidSelfUpdater::UpdateCheckRoutine() {
    if (checkBusy || installPending) co_return;
    checkBusy = true;
    updateReady = false;
    SetStatus("CHECKING FOR UPDATE", 0, std::nullopt);

    const std::string address = SiteAddress(kVersionPath);
    if (!IsHttps(address)) {
        engine::Log::Warning("Android update check failed: the website is not an https address: " + address);
        ShowFailure("COULD NOT CHECK FOR UPDATES");
        co_return;
    }
    platform::PendingRequest version(platform::PendingRequest::PlainGet(address, versionTimeoutSeconds), httpClient);
    while (!version.Done()) co_await engine::NextFrame{};
    if (!version.Ok()) {
        engine::Log::Warning("Android update check failed: " + version.Error());
        ShowFailure("COULD NOT CHECK FOR UPDATES");
        co_return;
    }
    serverVersion = std::string(engine::TrimBlanks(version.Text()));
    if (!IsVersionText(serverVersion)) {
        ShowFailure("INVALID UPDATE VERSION");
        co_return;
    }
    if (serverVersion == host->AppVersion()) {
        checkBusy = false;
        CloseOverlay();
        co_return;
    }
    if (CachedPackageReady()) updateReady = true;
    if (updateReady) {
        checkBusy = false;
        ShowReady();
        co_return;
    }
    co_await UpdateDownloadRoutine();
}

bool AndroidSelfUpdater::CachedPackageReady() {
    try {
        if (VerifyApk(apkPath)) return false;
        auto cachedVersion = ReadVersionFile(apkPath + ".version");
        return cachedVersion && *cachedVersion == serverVersion;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Cached update could not be checked: ") + e.what());
        return false;
    }
}

engine::Routine AndroidSelfUpdater::UpdateDownloadRoutine() {
    const std::string temp = apkPath + ".new";
    SetStatus("DOWNLOADING UPDATE", 0, std::nullopt);
    try {
        if (apkPath.empty()) throw std::runtime_error("the app has no persistent data folder for the download");
        std::filesystem::remove(temp);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        ShowFailure("COULD NOT PREPARE DOWNLOAD");
        co_return;
    }
    // The digest first: a site that publishes one has every package checked against it; a site without one
    // (no file there) leaves the package to the installer's checks of package id, version name and code.
    std::optional<std::string> digest;
    {
        platform::PendingRequest published(
            platform::PendingRequest::PlainGet(SiteAddress(kDigestPath), versionTimeoutSeconds), httpClient);
        while (!published.Done()) co_await engine::NextFrame{};
        if (published.Ok()) {
            digest = PublishedDigest::Parse(published.Text());
            if (!digest) {
                engine::Log::Warning("Android update digest is not a SHA-256: the package is not downloaded");
                ShowFailure(kVerificationFailed);
                co_return;
            }
        } else if (published.Transfer().Status() == 404) {
            engine::Log::Info("Android update: the website publishes no package digest");
        } else {
            engine::Log::Warning("Android update download failed: digest: " + published.Error());
            ShowFailure("DOWNLOAD FAILED");
            co_return;
        }
    }

    platform::HttpRequest request;
    request.url = SiteAddress(kPackagePath);
    request.downloadPath = temp;
    request.timeoutSeconds = 0;
    request.stallSeconds = downloadStallSeconds;
    // stopping the routine releases the request, which removes its partial file
    platform::PendingRequest package(std::move(request), httpClient);
    while (!package.Done()) {
        progressBar->SetValue(static_cast<float>(std::clamp(package.Progress(), 0.0, 1.0) * 100.0));
        co_await engine::NextFrame{};
    }
    if (!package.Ok()) {
        engine::Log::Warning("Android update download failed: " + package.Error());
        DeleteTemporaryApk(temp);
        ShowFailure("DOWNLOAD FAILED");
        co_return;
    }

    SetStatus("VERIFYING UPDATE", 100, std::nullopt);
    std::optional<std::string> reason;
    try {
        if (digest) {
            std::string error;
            auto actual = platform::FileHash::Sha256Hex(temp, &error);
            if (!actual) throw std::runtime_error(error);
            if (*actual != *digest)
                throw std::runtime_error("the package's SHA-256 " + *actual + " is not the published " + *digest);
        }
        reason = VerifyApk(temp);
        if (reason) throw std::runtime_error(*reason);
        // a rename within the folder: the kept package is never a partial copy
        std::filesystem::rename(temp, apkPath);
        WriteVersionFile(apkPath + ".version", serverVersion);
        updateReady = true;
        checkBusy = false;
        ShowReady();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        ShowFailure(reason ? *reason : kVerificationFailed);
    }
    DeleteTemporaryApk(temp);
}

std::optional<std::string> AndroidSelfUpdater::VerifyApk(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) return "APK FILE IS MISSING OR EMPTY";
    const std::string packageName = bridge->PackageName();
    const std::int64_t archiveCode = bridge->GetArchiveVersionCode(path, packageName);
    const std::int64_t installedCode = bridge->GetInstalledVersionCode(packageName);
    const std::optional<std::string> archiveName = bridge->GetArchiveVersionName(path, packageName);
    if (archiveCode < 0) return "APK HAS THE WRONG PACKAGE ID";
    if (archiveName != serverVersion)
        return "SERVER APK IS " + archiveName.value_or("UNVERSIONED") + "; EXPECTED " + serverVersion;
    if (archiveCode <= installedCode)
        return "APK VERSION CODE " + std::to_string(archiveCode) + " MUST EXCEED " + std::to_string(installedCode);
    return std::nullopt;
}

void AndroidSelfUpdater::DeleteTemporaryApk(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
    std::filesystem::remove(path, ec);
    if (ec) engine::Log::Warning("Could not remove temporary APK: " + ec.message());
}

}  // namespace updater
