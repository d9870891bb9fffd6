#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <locale>
#include <string>

#include "HudTestScene.h"
#include "hud/PerformanceStats.h"
#include "hud/PerformanceStatsBox.h"
#include "network/ping/PerformanceStats.h"
#include "ui/controls/Label.h"

namespace {

using hud::PerformanceStats;
using hud::PerformanceStatsBox;
using hudtest::HudScene;

// One receive second at the client's step: 63 fixed steps of 0.016 s.
constexpr int kStepsPerRoll = 63;

TEST(PerformanceStatsTest, OverTheFirstMinuteTheRxSumClimbsASecondAtATimeThenHolds) {
    HudScene s;
    s.scene.time.fixedDeltaTime = 0.016;
    s.AddUnit<PerformanceStats>();
    s.Frames(kStepsPerRoll - 1);
    EXPECT_EQ(PerformanceStats::displayFps, 0) << "no whole second yet";

    struct Check {
        int second;
        std::int64_t rxBytes;
    } checks[] = {{1, 1024}, {2, 2048}, {30, 30 * 1024}, {59, 59 * 1024}, {60, 60 * 1024}, {61, 60 * 1024},
                  {75, 60 * 1024}};
    int second = 0;
    s.Frames(1);  // the first roll, with nothing received
    EXPECT_EQ(PerformanceStats::displayFps, kStepsPerRoll) << "16-ms frames: the second ends at frame 63";
    EXPECT_EQ(PerformanceStats::displayRxBytes, 0);
    for (const auto& check : checks) {
        for (; second < check.second; ++second) {
            // as the frame decoder adds each message, 1 KiB a second in four messages
            for (int m = 0; m < 4; ++m) network::PerformanceStats::AddReceivedBytes(256);
            s.Frames(kStepsPerRoll);
        }
        SCOPED_TRACE(check.second);
        EXPECT_EQ(PerformanceStats::displayRxBytes, check.rxBytes);
        EXPECT_EQ(PerformanceStats::rxBytesPerSecond, 0) << "a roll starts the next second from nothing";
    }
    EXPECT_EQ(PerformanceStats::displayFps, kStepsPerRoll);
}

TEST(PerformanceStatsTest, TheReadoutKeepsAFixedDecimalPointWhateverTheLocale) {
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    struct Case {
        int fps;
        double ping, rxBytes;
        const char* text;
    } cases[] = {
        {0, 0, 0, "fps: 0 | ping: 0 ms | rx: 0.00 KB/min"},
        {60, 42, 12.34 * 1024, "fps: 60 | ping: 42 ms | rx: 12.34 KB/min"},
        {59, 41.6, 60 * 1024, "fps: 59 | ping: 42 ms | rx: 60.00 KB/min"},
        {144, -1, 1023, "fps: 144 | ping: -1 ms | rx: 1.00 KB/min"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PerformanceStatsBox::FormatStats(c.fps, c.ping, c.rxBytes), c.text);
    }
    std::locale::global(saved);
}

TEST(PerformanceStatsTest, TheBoxShowsTheNetworksCountersOnceASecond) {
    HudScene s;
    auto& box = s.AddUnit<PerformanceStatsBox>();
    s.Render(2);
    EXPECT_EQ(box.statsText->Text(), "fps: 0 | ping: 0 ms | rx: 0.00 KB/min") << "the first second";

    network::PerformanceStats::displayPing = 37;  // as the ping worker writes it
    s.Render(10);
    EXPECT_EQ(box.statsText->Text(), "fps: 0 | ping: 0 ms | rx: 0.00 KB/min");
    s.Render(55);
    EXPECT_EQ(box.statsText->Text(), "fps: 0 | ping: 37 ms | rx: 0.00 KB/min");

    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-performance-stats", &file));
    ui::Rect text = box.container->WorldBound();
    EXPECT_NEAR(text.x, 120, 0.5f) << file;
    EXPECT_NEAR(text.y + text.height, HudScene::kHeight - 2, 0.5f);
}

TEST(PerformanceStatsTest, TheNetworksPerSecondCounterStopsAtItsLargestValue) {
    network::PerformanceStats::AddReceivedBytes(1000);
    EXPECT_EQ(network::PerformanceStats::rxBytesPerSecond, 1000);
    network::PerformanceStats::AddReceivedBytes(std::numeric_limits<std::size_t>::max());
    EXPECT_EQ(network::PerformanceStats::rxBytesPerSecond, std::numeric_limits<int>::max());
    network::PerformanceStats::AddReceivedBytes(1);
    EXPECT_EQ(network::PerformanceStats::rxBytesPerSecond, std::numeric_limits<int>::max());
}

}  // namespace
