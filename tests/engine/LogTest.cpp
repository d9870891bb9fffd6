#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Application.h"
#include "engine/Log.h"
#include "support/LogCapture.h"

namespace {

TEST(LogTest, ACaughtExceptionIsLoggedAtItsOwnLevelWithWhatItSaid) {
    {
        testsupport::LogCapture logs;
        try {
            throw std::runtime_error("disk full");
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
        engine::Log::Exception("bridge call failed");
        ASSERT_EQ(logs.Lines().size(), 2u);
        EXPECT_EQ(logs.Count(engine::LogLevel::Exception), 2);
        EXPECT_EQ(logs.Lines()[0].text, "disk full");
        EXPECT_EQ(logs.Lines()[1].text, "bridge call failed");
    }
    testing::internal::CaptureStderr();
    engine::Log::Exception("on the console");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[exception] on the console\n");
}

TEST(LogTest, TheApplicationNamesTheBuildsPlatform) {
    engine::Application app;
    EXPECT_EQ(app.platform, TDR_PLATFORM_NAME);
    EXPECT_FALSE(app.platform.empty());
}

}  // namespace
