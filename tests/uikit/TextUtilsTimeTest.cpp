#include "uikit/TextCulture.h"
#include "uikit/TextUtils.h"
#include "uikit/TimeZone.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

using namespace uikit;

namespace {

// 2024-03-10T12:00:00Z; the device is two hours east of UTC, so it is 14:00 local.
constexpr long long kNowMs = 1'710'072'000'000LL;
constexpr long long kTwoHours = 2 * 3600;

class TextUtilsTime : public ::testing::Test {
protected:
    void SetUp() override {
        TextUtils::SetClock(&clock);
        TimeZone::SetLocal(&zone);
        TextCulture::SetCurrent(TextCulture::Invariant());
    }

    engine::FakeClock clock{0.0, kNowMs};
    FixedTimeZone zone{kTwoHours};
};

TEST_F(TextUtilsTime, CountdownShowsTheLargestUnitsWithoutLeadingZeros) {
    struct Case {
        std::string instant;
        std::string expected;
    };
    const Case cases[] = {
        {"2024-03-10T13:02:05Z", "1h 2m 5s"},        // 3725 s
        {"2024-03-10T12:01:05Z", "1m 5s"},           // 65 s
        {"2024-03-10T12:00:59.6Z", "59s"},           // 59.6 s: the second part, not rounded up
        {"2024-03-10T12:00:59.9996Z", "1m 0s"},      // rounds to 60000 ms
        {"2024-03-10T12:01:00Z", "1m 0s"},
        {"2024-03-10T13:00:00Z", "1h 0m 0s"},
        {"2024-03-11T14:00:00Z", "26h 0m 0s"},       // hours go past 23
        {"2024-03-10T12:00:00.0004Z", "0s"},
        {"2024-03-10T12:00:00Z", "NOW"},
        {"2024-03-10T11:59:59Z", "NOW"},
        {"2024-03-10T14:01:05+02:00", "1m 5s"},
        {"2024-03-10T14:01:05", "1m 5s"},            // no offset: the device's local time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        auto text = TextUtils::FormatCountdown(c.instant);
        ASSERT_TRUE(text) << text.Error();
        EXPECT_EQ(text.Value(), c.expected);
    }
}

TEST_F(TextUtilsTime, LastSeenColourBySecondsAgo) {
    struct Case {
        std::string instant;
        std::string expected;
    };
    const Case cases[] = {
        {"", "white"},
        {"2024-03-10T11:50:00Z", "green"},    // 600 s
        {"2024-03-10T11:49:59.5Z", "green"},  // 600.5 s truncates to 600
        {"2024-03-10T11:49:59Z", "#FFA500"},  // 601 s
        {"2024-03-10T11:40:00Z", "#FFA500"},  // 1200 s
        {"2024-03-10T11:39:59Z", "red"},      // 1201 s
        {"2024-03-07T12:00:01Z", "red"},      // 259199 s
        {"2024-03-07T12:00:00Z", "grey"},     // three days
        {"2023-01-01T00:00:00Z", "grey"},
        {"2024-03-10T12:30:00Z", "green"},    // future
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        auto colour = TextUtils::GetLastSeenColor(c.instant);
        ASSERT_TRUE(colour) << colour.Error();
        EXPECT_EQ(colour.Value(), c.expected);
    }
}

TEST_F(TextUtilsTime, DayWordComparesLocalDates) {
    struct Case {
        std::string instant;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"2024-03-10T23:59:00", "Today"},          // 23:59 local today
        {"2024-03-10T21:59:00Z", "Today"},         // the same instant in UTC
        {"2024-03-10T00:00:00", "Today"},
        {"2024-03-09T23:59:59", std::nullopt},     // yesterday
        {"2024-03-10T22:00:00Z", "Tomorrow"},      // 00:00 local tomorrow, still the 10th in UTC
        {"2024-03-11T23:59:59", "Tomorrow"},
        {"2024-03-12T00:00:00", std::nullopt},     // 00:00 local the day after tomorrow
        {"2024-03-12T00:00:00+02:00", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        auto word = TextUtils::GetDayWord(c.instant);
        ASSERT_TRUE(word) << word.Error();
        EXPECT_EQ(word.Value(), c.expected);
    }
}

TEST_F(TextUtilsTime, SecondsSinceTruncatesAndSecondsUntilKeepsFractions) {
    auto since = TextUtils::SecondsSince("2024-03-10T11:59:58.7Z");
    ASSERT_TRUE(since);
    EXPECT_EQ(since.Value(), 1);
    auto sinceFuture = TextUtils::SecondsSince("2024-03-10T12:00:01.7Z");
    ASSERT_TRUE(sinceFuture);
    EXPECT_EQ(sinceFuture.Value(), -1);

    auto until = TextUtils::SecondsUntil("2024-03-10T12:00:01.25Z");
    ASSERT_TRUE(until);
    EXPECT_DOUBLE_EQ(until.Value(), 1.25);
    auto untilPast = TextUtils::SecondsUntil("2024-03-10T11:00:00Z");
    ASSERT_TRUE(untilPast);
    EXPECT_DOUBLE_EQ(untilPast.Value(), -3600.0);

    clock.Advance(10.0);
    EXPECT_DOUBLE_EQ(TextUtils::SecondsUntil("2024-03-10T12:00:01.25Z").Value(), -8.75);
}

TEST_F(TextUtilsTime, AcceptedInstantForms) {
    struct Case {
        std::string instant;
        long long secondsUntil;
    };
    const Case cases[] = {
        {"2024-03-10T12:00:10Z", 10},
        {"2024-03-10t12:00:10z", 10},
        {" 2024-03-10T12:00:10Z ", 10},
        {"2024-03-10T12:00:10.123456789Z", 10},
        {"2024-03-10T12:00:10,5Z", 10},
        {"2024-03-10 14:00:10", 10},
        {"2024-03-10T14:00", 0},
        {"2024-03-10", -14 * 3600},
        {"2024-03-10T13:30:10+01:30", 10},
        {"2024-03-10T13:30:10+0130", 10},
        {"2024-03-10T13:00:10+01", 10},
        {"2024-03-10T10:00:10-02:00", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        auto until = TextUtils::SecondsUntil(c.instant);
        ASSERT_TRUE(until) << until.Error();
        EXPECT_EQ(static_cast<long long>(until.Value()), c.secondsUntil);
    }
}

TEST_F(TextUtilsTime, TextsThatAreNoInstantFailForTheCaller) {
    const char* cases[] = {
        "yesterday",       "2024-3-10",           "2024-13-01T00:00:00Z", "2024-02-30",
        "2024-03-10T24:00:00Z", "2024-03-10T12:60:00Z", "2024-03-10T12:00:00+15:00", "2024-03-10T12:00:00Zjunk",
        "2024-03-10T",     "2024-03-10T12",       "2024-03-10T12:00:00.", "0000-01-01",
        " ",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TextUtils::SecondsSince(text));
        EXPECT_FALSE(TextUtils::SecondsUntil(text));
        EXPECT_FALSE(TextUtils::FormatCountdown(text));
        EXPECT_FALSE(TextUtils::FormatLocalTime(text));
        EXPECT_FALSE(TextUtils::FormatLocalDateTime(text));
        EXPECT_FALSE(TextUtils::GetDayWord(text));
        auto colour = TextUtils::GetLastSeenColor(text);
        ASSERT_FALSE(colour);
        EXPECT_NE(colour.Error().find("not recognized"), std::string::npos) << colour.Error();
    }
}

TEST_F(TextUtilsTime, UnixMillisInUtcWithTheCultureSeparators) {
    EXPECT_EQ(TextUtils::FormatUnixMillisUtc(1'709'647'629'000LL), "05/03 14:07:09 UTC");
    EXPECT_EQ(TextUtils::FormatUnixMillisUtc(1'709'647'629'999LL), "05/03 14:07:09 UTC");
    EXPECT_EQ(TextUtils::FormatUnixMillisUtc(0), "01/01 00:00:00 UTC");
    EXPECT_EQ(TextUtils::FormatUnixMillisUtc(-1), "31/12 23:59:59 UTC");

    TextCulture dotted = TextCulture::Invariant();
    dotted.dateSeparator = ".";
    dotted.timeSeparator = ".";
    TextCulture::SetCurrent(dotted);
    EXPECT_EQ(TextUtils::FormatUnixMillisUtc(1'709'647'629'000LL), "05.03 14.07.09 UTC");
}

TEST_F(TextUtilsTime, LocalDateAndTimeInTheCurrentCulture) {
    TextCulture us = TextCulture::Invariant();
    us.name = "en-US";
    us.shortDatePattern = "M/d/yyyy";
    us.shortTimePattern = "h:mm tt";
    struct Case {
        TextCulture culture;
        std::string expected;
    };
    const Case cases[] = {
        {TextCulture::Invariant(), "03/05/2024 16:07"},
        {TextCulture::CsCz(), "05.03.2024 16:07"},
        {us, "3/5/2024 4:07 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture.name);
        TextCulture::SetCurrent(c.culture);
        auto text = TextUtils::FormatLocalDateTime("2024-03-05T14:07:09Z");
        ASSERT_TRUE(text) << text.Error();
        EXPECT_EQ(text.Value(), c.expected);
    }

    auto time = TextUtils::FormatLocalTime("2024-03-05T23:30:00Z");
    ASSERT_TRUE(time);
    EXPECT_EQ(time.Value(), "01:30");
}

}  // namespace
