// The start-up check and the download, against the local server's download area and the stand-in installer.
#include <optional>

#include "SelfUpdaterTestSupport.h"
#include "support/LogCapture.h"

namespace updatertest {
namespace {

using devserver::DownloadArea;
using devserver::HttpReply;
using Package = StandInInstallBridge::Package;
namespace fs = std::filesystem;

// Each row: the site's version text, what an earlier run left in the data folder, the package the site serves
// and the installed version code; then the screen the check ends on, how many packages it downloaded and
// whether a package is kept.
TEST_F(SelfUpdaterTest, TheCheckEndsOnTheScreenItsSituationCallsFor) {
    struct Case {
        const char* name;
        std::string version;
        std::optional<Package> cached;  // with its ".version" text
        std::string cachedVersion;
        std::optional<std::string> served;  // none: the fixtures' package
        std::int64_t installed;
        std::string status;  // empty: the overlay is gone
        std::string action;
        std::size_t downloads;
        bool kept;
    };
    const Package site = SitePackage();
    const Package older{"net.tidereach.client", 2, "0.1.5"};
    const std::string unversioned = StandInInstallBridge::Format({"net.tidereach.client", 3, std::nullopt});
    const Case cases[] = {
        {"current after trimming", " 0.1.0\r\n", {}, "", {}, 1, "", "", 0, false},
        {"white space only", " \n\t ", {}, "", {}, 1, "INVALID UPDATE VERSION", "RETRY", 0, false},
        {"a page, not a version", std::string(300, '9'), {}, "", {}, 1, "INVALID UPDATE VERSION", "RETRY", 0, false},
        {"control characters", "0.2\x01" "0", {}, "", {}, 1, "INVALID UPDATE VERSION", "RETRY", 0, false},
        {"no package yet", "0.2.0\n", {}, "", {}, 1, "UPDATE READY: 0.2.0", "INSTALL UPDATE", 1, true},
        {"cached and still valid", "0.2.0", site, "0.2.0\n", {}, 1, "UPDATE READY: 0.2.0", "INSTALL UPDATE", 0, true},
        {"cached for another version", "0.2.0", site, "0.1.9", {}, 1, "UPDATE READY: 0.2.0", "INSTALL UPDATE", 1, true},
        {"cached package of an older build", "0.2.0", older, "0.2.0", {}, 1, "UPDATE READY: 0.2.0", "INSTALL UPDATE", 1,
         true},
        {"downloaded without a version name", "0.2.0", {}, "", unversioned, 1,
         "SERVER APK IS UNVERSIONED; EXPECTED 0.2.0", "RETRY", 1, false},
        {"same version code as installed", "0.2.0", {}, "", {}, 2, "APK VERSION CODE 2 MUST EXCEED 2", "RETRY", 1,
         false},
        {"another app's package", "0.2.0", {}, "", StandInInstallBridge::Format({"net.other.game", 9, "0.2.0"}), 1,
         "APK HAS THE WRONG PACKAGE ID", "RETRY", 1, false},
        {"another version name", "0.2.0", {}, "", StandInInstallBridge::Format({"net.tidereach.client", 3, "0.3.0"}), 1,
         "SERVER APK IS 0.3.0; EXPECTED 0.2.0", "RETRY", 1, false},
        {"an empty package", "0.2.0", {}, "", std::string(), 1, "APK FILE IS MISSING OR EMPTY", "RETRY", 1, false},
        // a package that fails stays where it is: the earlier one is not deleted
        {"a bad download keeps the cached package", "0.2.0", older, "0.1.5",
         StandInInstallBridge::Format({"net.tidereach.client", 3, "0.3.0"}), 1, "SERVER APK IS 0.3.0; EXPECTED 0.2.0",
         "RETRY", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ServeVersion(c.version);
        if (c.served) ServePackage(*c.served);
        if (c.cached) CachePackage(*c.cached, c.cachedVersion);
        bridge->installedVersionCode = c.installed;
        Place();
        ASSERT_TRUE(Settle());
        if (c.status.empty()) {
            EXPECT_FALSE(OverlayShown());
        } else {
            EXPECT_TRUE(OverlayShown());
            EXPECT_EQ(Status(), c.status);
            EXPECT_EQ(Action(), c.action);
            // a failure offers the way into the game
            EXPECT_EQ(ContinueShown(), c.action == "RETRY");
        }
        EXPECT_EQ(Requests(DownloadArea::kPackagePath), c.downloads);
        EXPECT_EQ(fs::exists(ApkPath()), c.kept);
        EXPECT_FALSE(fs::exists(TempPath()));
        EXPECT_EQ(updater->updateReady, c.action == "INSTALL UPDATE");
    }
}

TEST_F(SelfUpdaterTest, AVerifiedDownloadIsKeptWithTheVersionItWasVerifiedAgainst) {
    testsupport::LogCapture log;
    Place();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Status(), "UPDATE READY: 0.2.0");
    EXPECT_EQ(Progress(), 100);
    EXPECT_EQ(ReadFile(ApkPath()), *DownloadArea::Package(server->FixturesDir()));
    EXPECT_EQ(ReadFile(ApkPath().string() + ".version"), "0.2.0");  // the trimmed text, no line end
    EXPECT_FALSE(fs::exists(TempPath()));
    // the version, the digest and the package, each once and without the session's header
    auto records = server->Records("request");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["path"], DownloadArea::kVersionPath);
    EXPECT_EQ(records[1]["path"], DownloadArea::kDigestPath);
    EXPECT_EQ(records[2]["path"], DownloadArea::kPackagePath);
    for (const auto& r : records) EXPECT_FALSE(r["headers"].contains("X-API-KEY"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Exception), 0)
        << testing::PrintToString(log.Texts());
}

TEST_F(SelfUpdaterTest, TheProgressBarFollowsTheDownload) {
    ASSERT_TRUE(PlaceHalfDownloaded());
    EXPECT_EQ(Status(), "DOWNLOADING UPDATE");
    EXPECT_NEAR(Progress(), 50, 1);
    EXPECT_EQ(Action(), "");
    EXPECT_FALSE(ContinueShown());
}

// Every way the version request can fail ends on the same screen, with the way into the game.
TEST_F(SelfUpdaterTest, AFailedCheckOffersRetryAndContinue) {
    struct Case {
        const char* name;
        std::optional<HttpReply> reply;
        std::string website;  // empty: the local server
        bool untrusted;       // a client that does not know the local server's CA
        std::string logged;
        std::size_t requests;
    };
    const Case cases[] = {
        {"not found", HttpReply{404, "Not found", "text/plain"}, "", false, "HTTP 404", 1},
        {"connection dropped", HttpReply::Failed(), "", false, "Android update check failed: ", 1},
        {"no answer", HttpReply::Stalled(), "", false, "Android update check failed: ", 1},
        {"certificate not trusted", {}, "", true, "Android update check failed: ", 0},
        {"plain http", {}, "http://127.0.0.1:1", false, "not an https address", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        if (c.reply) server->SetReply(DownloadArea::kVersionPath, *c.reply);
        versionTimeout = c.reply && c.reply->stall ? kStallTimeout : 10;
        if (!c.website.empty()) host->website = c.website;
        if (c.untrusted) client = std::make_unique<platform::HttpClient>();
        testsupport::LogCapture log;
        Place();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Status(), "COULD NOT CHECK FOR UPDATES");
        EXPECT_EQ(Action(), "RETRY");
        EXPECT_TRUE(ContinueShown());
        EXPECT_EQ(Progress(), 0);
        EXPECT_TRUE(log.Contains(c.logged)) << testing::PrintToString(log.Texts());
        EXPECT_EQ(Requests(DownloadArea::kVersionPath), c.requests);
        EXPECT_EQ(Requests(DownloadArea::kPackagePath), 0u);
        host->website = server->ApiUrl("");
        client = std::make_unique<platform::HttpClient>(platform::HttpClientOptions{server->CaFile()});
    }
}

// A download that fails, however it fails, leaves no partial file, keeps nothing and offers the way into the
// game; one that goes silent ends by the stall limit rather than holding the overlay.
TEST_F(SelfUpdaterTest, AFailedDownloadLeavesNoPartialFile) {
    const std::string body = *DownloadArea::Package(server->FixturesDir());
    struct Case {
        const char* name;
        const char* path;
        HttpReply reply;
        std::string logged;
    };
    const Case cases[] = {
        {"connection dropped", DownloadArea::kPackagePath, HttpReply::Failed(), "Android update download failed: "},
        {"server error", DownloadArea::kPackagePath, HttpReply{500, "oops", "text/plain"}, "HTTP 500"},
        {"silent after some bytes", DownloadArea::kPackagePath, HttpReply::StalledAfter(body, 20), "No data received"},
        {"silent from the start", DownloadArea::kPackagePath, HttpReply::Stalled(), "No data received"},
        {"digest unavailable", DownloadArea::kDigestPath, HttpReply{503, "busy", "text/plain"}, "digest: HTTP 503"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        server->SetReply(c.path, c.reply);
        testsupport::LogCapture log;
        Place();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Status(), "DOWNLOAD FAILED");
        EXPECT_EQ(Action(), "RETRY");
        EXPECT_TRUE(ContinueShown());
        EXPECT_TRUE(log.Contains(c.logged)) << testing::PrintToString(log.Texts());
        EXPECT_FALSE(fs::exists(TempPath()));
        EXPECT_FALSE(fs::exists(ApkPath()));
        EXPECT_EQ(client->ActiveCount(), 0u);
    }
}

// The package is held to the digest the site publishes beside the version; a site without one leaves it to
// the installer's checks.
TEST_F(SelfUpdaterTest, ThePublishedDigestDecidesWhetherThePackageIsKept) {
    const std::string body = *DownloadArea::Package(server->FixturesDir());
    struct Case {
        const char* name;
        HttpReply digest;
        std::string status;
        std::size_t downloads;
        std::string logged;
    };
    const Case cases[] = {
        {"matches, upper case", {200, [&] {
                                     std::string line = DownloadArea::DigestLine(body);
                                     for (auto& ch : line) ch = static_cast<char>(std::toupper(ch));
                                     return line;
                                 }(), "text/plain"},
         "UPDATE READY: 0.2.0", 1, ""},
        {"another package's", {200, DownloadArea::DigestLine(body + "x"), "text/plain"}, "APK VERIFICATION FAILED", 1,
         "is not the published"},
        {"not a digest", {200, "<html>Maintenance</html>", "text/plain"}, "APK VERIFICATION FAILED", 0,
         "not a SHA-256"},
        {"none published", {404, "Not found", "text/plain"}, "UPDATE READY: 0.2.0", 1, "publishes no package digest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        server->SetReply(DownloadArea::kDigestPath, c.digest);
        testsupport::LogCapture log;
        Place();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(Requests(DownloadArea::kPackagePath), c.downloads);
        EXPECT_EQ(fs::exists(ApkPath()), updater->updateReady);
        EXPECT_FALSE(fs::exists(TempPath()));
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged)) << testing::PrintToString(log.Texts());
        }
    }
}

TEST_F(SelfUpdaterTest, BridgeErrorsWhileVerifyingAreLoggedAndShown) {
    testsupport::LogCapture log;
    CachePackage(SitePackage(), "0.2.0");
    bridge->failingCall = "getInstalledVersionCode";
    Place();
    ASSERT_TRUE(Settle());
    // the cached package could not be checked, so it counts as none and a download runs; its verification
    // meets the same error
    EXPECT_TRUE(log.Contains("Cached update could not be checked: getInstalledVersionCode failed"));
    EXPECT_EQ(Requests(DownloadArea::kPackagePath), 1u);
    EXPECT_EQ(Status(), "APK VERIFICATION FAILED");
    EXPECT_EQ(Action(), "RETRY");
    EXPECT_TRUE(ContinueShown());
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
    EXPECT_FALSE(fs::exists(TempPath()));
    EXPECT_TRUE(fs::exists(ApkPath()));  // the cached one stays

    bridge->failingCall.clear();
    updater->actionButton->Click();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Status(), "UPDATE READY: 0.2.0");
}

TEST_F(SelfUpdaterTest, RetryRunsTheCheckAgainAndTheButtonIsIgnoredWhileItRuns) {
    versionTimeout = kStallTimeout;
    server->SetReply(DownloadArea::kVersionPath, HttpReply::Stalled());
    Place();
    ASSERT_TRUE(RunUntil([&] { return Requests(DownloadArea::kVersionPath) == 1; }));
    updater->OnAction();
    updater->actionButton->Click();
    ui.Frames(3);
    EXPECT_EQ(Status(), "CHECKING FOR UPDATE");
    ASSERT_TRUE(Settle());  // the time-out
    EXPECT_EQ(Status(), "COULD NOT CHECK FOR UPDATES");
    EXPECT_EQ(Requests(DownloadArea::kVersionPath), 1u);

    // RETRY checks again, from the checking screen
    EXPECT_EQ(Action(), "RETRY");
    updater->actionButton->Click();
    EXPECT_EQ(Status(), "CHECKING FOR UPDATE");
    EXPECT_EQ(Action(), "");
    EXPECT_FALSE(ContinueShown());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Status(), "COULD NOT CHECK FOR UPDATES");

    server->ClearReplies();
    updater->versionTimeoutSeconds = 10;  // the short time-out was for the stalls; a loaded machine needs room
    updater->actionButton->Click();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Status(), "UPDATE READY: 0.2.0");
    EXPECT_EQ(Requests(DownloadArea::kVersionPath), 3u);
}

TEST_F(SelfUpdaterTest, ContinueAndDisablingRemoveTheOverlay) {
    server->SetReply(DownloadArea::kVersionPath, HttpReply::Failed());
    Place();
    ASSERT_TRUE(Settle());
    updater->continueButton->Click();
    EXPECT_FALSE(OverlayShown());

    // disabled mid-download: the overlay goes and so do the request and its partial file
    Reset();
    const std::string body = *DownloadArea::Package(server->FixturesDir());
    server->SetReply(DownloadArea::kPackagePath, HttpReply::StalledAfter(body, 30));
    stallSeconds = 30;
    Place();
    ASSERT_TRUE(RunUntil([&] { return Requests(DownloadArea::kPackagePath) == 1 && fs::exists(TempPath()); }));
    ui.Frames(3);
    updater->SetEnabled(false);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(updater->checkBusy);
    EXPECT_FALSE(fs::exists(TempPath()));
    EXPECT_EQ(client->ActiveCount(), 0u);
}

TEST_F(SelfUpdaterTest, ADownloadThatCannotBePreparedIsShown) {
    testsupport::LogCapture log;
    fs::create_directories(TempPath() / "in-the-way");
    Place();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Status(), "COULD NOT PREPARE DOWNLOAD");
    EXPECT_TRUE(ContinueShown());
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
    EXPECT_EQ(Requests(DownloadArea::kPackagePath), 0u);

    // no data folder at all: nothing is written beside the working directory
    Reset();
    host->dataPath.clear();
    Place();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Status(), "COULD NOT PREPARE DOWNLOAD");
    EXPECT_FALSE(fs::exists("tdr-update.apk.new"));
}

TEST_F(SelfUpdaterTest, ATemporaryFileThatCannotBeRemovedIsLoggedAndIgnored) {
    testsupport::LogCapture log;
    AndroidSelfUpdater::DeleteTemporaryApk((data.Path() / "never-there").string());
    EXPECT_TRUE(log.Lines().empty());
    fs::create_directories(data.Path() / "busy" / "inside");
    AndroidSelfUpdater::DeleteTemporaryApk((data.Path() / "busy").string());
    EXPECT_TRUE(log.Contains("Could not remove temporary APK: ")) << testing::PrintToString(log.Texts());
    WriteFile(TempPath(), "x");
    AndroidSelfUpdater::DeleteTemporaryApk(TempPath().string());
    EXPECT_FALSE(fs::exists(TempPath()));
}

// The server's and the package's texts are shown as they are, not as markup.
TEST_F(SelfUpdaterTest, TheStatusShowsTheSiteTextLiterally) {
    ServeVersion("<b>0.2.0</b>");
    Place();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Status(), "SERVER APK IS 0.2.0; EXPECTED <b>0.2.0</b>");
    EXPECT_EQ(updater->statusLabel->ShownText(), U"SERVER APK IS 0.2.0; EXPECTED <b>0.2.0</b>");
}

}  // namespace
}  // namespace updatertest
