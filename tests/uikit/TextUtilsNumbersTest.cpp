#include "uikit/Rounding.h"
#include "uikit/TextCulture.h"
#include "uikit/TextUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace uikit;

namespace {

const std::string kNbsp = "\u00A0";

// A device culture that groups with commas, so a leak of the device culture into the fixed one shows.
TextCulture CommaCulture() {
    TextCulture c = TextCulture::Invariant();
    c.name = "en-US";
    return c;
}

class TextUtilsNumbers : public ::testing::Test {
protected:
    void SetUp() override { TextCulture::SetCurrent(CommaCulture()); }
};

TEST(RoundingTest, TiesGoAwayFromZero) {
    struct Case {
        double value;
        double expected;
    };
    const Case cases[] = {
        {0.5, 1.0},   {1.5, 2.0},   {2.5, 3.0},   {-0.5, -1.0}, {-1.5, -2.0}, {-2.5, -3.0},
        {2.4999, 2.0}, {2.5001, 3.0}, {-2.6, -3.0}, {7.0, 7.0},   {1e300, 1e300},
        // the largest double below one half must not be pushed up by an addition of 0.5
        {0.49999999999999994, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Rounding::HalfAwayFromZero(c.value), c.expected);
    }
    EXPECT_FALSE(std::signbit(Rounding::HalfAwayFromZero(-0.4)));
}

TEST_F(TextUtilsNumbers, FormatNumberGroupsWithNoBreakSpacesWhateverTheDeviceCulture) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    const Case cases[] = {
        {TextUtils::FormatNumber(1234567), "1" + kNbsp + "234" + kNbsp + "567"},
        {TextUtils::FormatNumber(999), "999"},
        {TextUtils::FormatNumber(1000), "1" + kNbsp + "000"},
        {TextUtils::FormatNumber(0), "0"},
        {TextUtils::FormatNumber(-1500), "-1" + kNbsp + "500"},
        {TextUtils::FormatNumber(-999), "-999"},
        {TextUtils::FormatNumber(INT_MIN), "-2" + kNbsp + "147" + kNbsp + "483" + kNbsp + "648"},
        {TextUtils::FormatNumber(std::numeric_limits<std::int64_t>::min()),
         "-9" + kNbsp + "223" + kNbsp + "372" + kNbsp + "036" + kNbsp + "854" + kNbsp + "775" + kNbsp + "808"},
        {TextUtils::FormatNumber(4000000000u), "4" + kNbsp + "000" + kNbsp + "000" + kNbsp + "000"},
        {TextUtils::FormatNumber(std::numeric_limits<std::uint64_t>::max()),
         "18" + kNbsp + "446" + kNbsp + "744" + kNbsp + "073" + kNbsp + "709" + kNbsp + "551" + kNbsp + "615"},
        {TextUtils::FormatNumber(1234.4f), "1" + kNbsp + "234"},
        {TextUtils::FormatNumber(1234.6f), "1" + kNbsp + "235"},
        {TextUtils::FormatNumber(2.5f), "3"},
        {TextUtils::FormatNumber(3.5f), "4"},
        {TextUtils::FormatNumber(-2.5f), "-3"},
        {TextUtils::FormatNumber(1234.5f), "1" + kNbsp + "235"},
        {TextUtils::FormatNumber(-0.4f), "0"},
        {TextUtils::FormatNumber(-1500.7f), "-1" + kNbsp + "501"},
        // the generic form: other arithmetic types
        {TextUtils::FormatNumber(12345.678), "12" + kNbsp + "346"},
        {TextUtils::FormatNumber(static_cast<short>(-32000)), "-32" + kNbsp + "000"},
        {TextUtils::FormatNumber(1234567LL), "1" + kNbsp + "234" + kNbsp + "567"},
        {TextUtils::FormatNumber(std::numeric_limits<double>::quiet_NaN()), "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(TextUtilsParseDigits, KeepsDigitsAndMinusThenParses) {
    struct Case {
        std::string input;
        bool ok;
        int expected;
    };
    const Case cases[] = {
        {"1 234", true, 1234},
        {"x1,234", true, 1234},
        {"1\u00A0234", true, 1234},
        {"-12 pieces", true, -12},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"007", true, 7},
        {"", false, 0},
        {"none", false, 0},
        {"-", false, 0},
        {"1-2", false, 0},
        {"12-", false, 0},
        {"--1", false, 0},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        auto result = TextUtils::ParseDigits(c.input);
        ASSERT_EQ(result.HasValue(), c.ok) << result.Error();
        if (c.ok) {
            EXPECT_EQ(result.Value(), c.expected);
        } else {
            EXPECT_FALSE(result.Error().empty());
        }
    }
}

TEST_F(TextUtilsNumbers, FormatMinutesUpperBoundRoundsUpToAtLeastOneMinute) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"120000", "<2m"}, {"120001", "<3m"}, {"60000", "<1m"},   {"1", "<1m"},  {"0", "<1m"},
        {"-90000", "<1m"}, {" 600000 ", "<10m"}, {"1,200,000", "<20m"}, {"90000.5", "<2m"},
        {"abc", "abc"},    {"", ""},          {"12x", "12x"},     {"1e400", "1e400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(TextUtils::FormatMinutesUpperBound(c.input), c.expected);
    }
}

TEST_F(TextUtilsNumbers, FormatMinutesUpperBoundReadsTheCurrentCulture) {
    TextCulture comma = TextCulture::CsCz();
    TextCulture::SetCurrent(comma);
    EXPECT_EQ(TextUtils::FormatMinutesUpperBound("60000,5"), "<2m");
    EXPECT_EQ(TextUtils::FormatMinutesUpperBound("1\u00A0200\u00A0000"), "<20m");
}

TEST(TextUtilsPlainString, ShortestDecimalWithAPoint) {
    EXPECT_EQ(TextUtils::ToPlainString(5.0f), "5");
    EXPECT_EQ(TextUtils::ToPlainString(12.5f), "12.5");
    EXPECT_EQ(TextUtils::ToPlainString(0.1f), "0.1");
    EXPECT_EQ(TextUtils::ToPlainString(-3.25), "-3.25");
    EXPECT_EQ(TextUtils::ToPlainString(0.1), "0.1");
}

}  // namespace
