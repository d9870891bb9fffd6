/*
 * Checks how command-line arguments become options and where the data folder lies by default.
 * AppOptions::Parse returns an optional and takes a string by reference for the reason of a
 * refusal. One test runs a table of accepted and refused argument lists, the next reads the parsed
 * fields back, and the last sets two environment variables before asking for the folder.
 */
#include <utility>

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "support/ScopedEnv.h"

using app::AppOptions;

namespace {

struct Case {
    std::vector<std::string> args;
    bool ok;
    // Matched anywhere in the error text and read only when ok is false, so accepted rows leave it
    // empty.
    std::string errorFragment;
};

TEST(AppOptionsTest, ParsesFlagsAndRejectsBadValues) {
    // Refused rows sit just past a rule: "0" and "12x" show that a frame count must be positive
    // and digits to the end, and 70000 is above 65535, the highest port.
    const Case cases[] = {
        {{"--headless", "--frames", "30", "--screenshot", "a.png"}, true, ""},
        {{"--server", "127.0.0.1", "--ws-port", "17777", "--api-port", "17776", "--ca-file", "ca.pem"}, true, ""},
        {{"--server", "::1"}, true, ""},
        {{"--frames"}, false, "needs a value"},
        {{"--frames", "0"}, false, "not a number"},
        {{"--frames", "12x"}, false, "not a number"},
        {{"--ws-port", "70000"}, false, "not a number"},
        {{"--server", "evil.example/path?auth=x"}, false, "not a host"},
        {{"--server", "user@host"}, false, "not a host"},
        {{"--renderer", "software"}, true, ""},
        {{"--renderer", "vulkan"}, false, "not auto, accelerated or software"},
        {{"--renderer"}, false, "needs a value"},
        {{"--bogus"}, false, "unknown option"},
        {{"--website", "https://127.0.0.1:7776", "--updater-demo"}, true, ""},
        {{"--website", "https://tidereach.net"}, true, ""},
        {{"--website", "http://tidereach.net"}, false, "not an https address"},
        {{"--website", "https://tidereach.net/download"}, false, "not an https address"},
        {{"--website", "https://user@tidereach.net"}, false, "not an https address"},
        {{"--website", "https://tidereach.net:99999"}, false, "not an https address"},
        {{"--website"}, false, "needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // Fresh for each row, so a message left by an earlier row can't satisfy a later one.
        std::string error;
        auto o = AppOptions::Parse(c.args, error);
        EXPECT_EQ(o.has_value(), c.ok);
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
        }
    }
}

TEST(AppOptionsTest, KeepsTheValuesGiven) {
    std::string error;
    auto o = AppOptions::Parse({"--headless", "--frames", "30", "--server", "127.0.0.1", "--ws-port", "17777",
                                "--config-dir", "/tmp/x", "--data-dir", "/tmp/d"},
                               error);
    // Stops the test here on a refusal, because the lines below dereference the optional.
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->serverHost, "127.0.0.1");
    EXPECT_EQ(o->wsPort, 17777);
    EXPECT_EQ(o->apiPort, 0);  // the build's default stays
    EXPECT_EQ(o->configDir, "/tmp/x");
    EXPECT_EQ(o->dataDir, "/tmp/d");
    // Options absent from the arguments keep their defaults: Auto, false and an empty website.
    EXPECT_EQ(o->renderer, engine::RendererBackend::Auto);
    EXPECT_FALSE(o->updaterDemo);
    EXPECT_EQ(o->website, "");
    auto demo = AppOptions::Parse({"--updater-demo", "--website", "https://127.0.0.1:7776"}, error);
    ASSERT_TRUE(demo);
    EXPECT_TRUE(demo->updaterDemo);
    EXPECT_EQ(demo->website, "https://127.0.0.1:7776");
    // The pairs deduce const char* for the name, so literals of different lengths still give one
    // type, as the braced list needs.
    for (auto [name, backend] : {std::pair{"accelerated", engine::RendererBackend::Accelerated},
                                 std::pair{"software", engine::RendererBackend::Software}}) {
        auto forced = AppOptions::Parse({"--renderer", name}, error);
        ASSERT_TRUE(forced);
        EXPECT_EQ(forced->renderer, backend);
    }
}

TEST(AppOptionsTest, TheDataFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    };
    // Only an absolute XDG_DATA_HOME counts: null, empty and relative values all fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/srv/data", "/home/anne", "/srv/data/tidereach"},
        {nullptr, "/home/anne", "/home/anne/.local/share/tidereach"},
        {"", "/home/anne", "/home/anne/.local/share/tidereach"},
        {"relative/dir", "/home/anne", "/home/anne/.local/share/tidereach"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Both are named locals because a temporary would be destroyed at its semicolon, before
        // DefaultDataDir reads the environment.
        testsupport::ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        testsupport::ScopedEnv home("HOME", c.home);
        EXPECT_EQ(AppOptions::DefaultDataDir(), c.expected);
    }
}

}  // namespace
