#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/RecordingBrowser.h"
#include "platform/SystemBrowser.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::Browser;
using platform::RecordingBrowser;

TEST(BrowserTest, OnlyWebAddressesAreOpenedAndARefusalNamesNoAddress) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://tidereach.net#register", true},
        {"HTTP://forum.tidereach.net/app.php/user/forgot_password", true},
        {"https://pay.example.test/checkout?id=7&sig=s3cr3t", true},
        {"https://[::1]:8443/x", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:captain@example.test", false},
        {"ftp://example.test/sig=s3cr3t", false},
        {"--help https://example.test", false},
        {"//example.test/page", false},
        {"", false},
        {"https://", false},
        {"https:///only/a/path", false},
        {"https://someone@/x", false},
        {"https://example.test/a b", false},
        {"https://example.test/\n--new-window", false},
        {"https://example.test/" + std::string(9000, 'a'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        RecordingBrowser browser;
        testsupport::LogCapture logs;
        EXPECT_EQ(browser.Open(c.url), c.opened);
        EXPECT_EQ(browser.opened.size(), c.opened ? 1u : 0u);
        EXPECT_EQ(logs.Count(engine::LogLevel::Warning), c.opened ? 0 : 1);
        EXPECT_FALSE(logs.Contains("s3cr3t"));
    }
}

TEST(BrowserTest, TheCurrentOneRecordsUntilTheAppSetsItsOwn) {
    Browser::Current().Open("https://tidereach.net");
    auto* fallback = dynamic_cast<RecordingBrowser*>(&Browser::Current());
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->opened, std::vector<std::string>{"https://tidereach.net"});
    RecordingBrowser own;
    Browser::SetCurrent(&own);
    Browser::Current().Open("https://forum.tidereach.net");
    EXPECT_EQ(own.opened.size(), 1u);
    Browser::ResetCurrent();
    EXPECT_NE(&Browser::Current(), &own);
    EXPECT_TRUE(dynamic_cast<RecordingBrowser&>(Browser::Current()).opened.empty());
}

// The opener gets the address as its one argument: nothing a shell would read in it takes effect.
TEST(SystemBrowserTest, TheOpenerGetsTheAddressAsItsOnlyArgument) {
    testsupport::TempDir dir;
    auto script = dir.Path() / "opener";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$#\" \"$@\" > \"$d/args.tmp\" && mv \"$d/args.tmp\" "
               "\"$d/args.txt\"\n";
    }
    ::chmod(script.c_str(), 0755);
    const std::string url = "https://example.test/p?a=1&b=$(touch${IFS}pwned)&c=;touch${IFS}pwned;|x'\"`";
    platform::SystemBrowser browser(script.string());
    ASSERT_TRUE(browser.Open(url));

    auto args = dir.Path() / "args.txt";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(args) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(args);
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned"));
    while (browser.RunningCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(browser.RunningCount(), 0u) << "a finished opener is reaped";
}

TEST(SystemBrowserTest, AMissingOpenerIsAWarningNotACrash) {
    testsupport::TempDir dir;
    platform::SystemBrowser browser((dir.Path() / "no-such-opener").string());
    testsupport::LogCapture logs;
    EXPECT_FALSE(browser.Open("https://tidereach.net"));
    EXPECT_TRUE(logs.Contains("Could not start")) << testing::PrintToString(logs.Texts());
    EXPECT_EQ(browser.RunningCount(), 0u);
}

}  // namespace
