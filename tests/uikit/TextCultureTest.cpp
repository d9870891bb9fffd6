#include "uikit/TextCulture.h"

#include <gtest/gtest.h>

using namespace uikit;

namespace {

TEST(TextCultureTest, StrftimeFormatsOfTheCLibraryBecomeCulturePatterns) {
    struct Case {
        const char* format;
        const char* separators;
        char placeholder;
        std::string pattern;
        std::string separator;
    };
    const Case cases[] = {
        {"%m/%d/%Y", "/.-", '/', "MM/dd/yyyy", "/"},
        {"%d.%m.%Y", "/.-", '/', "dd/MM/yyyy", "."},
        {"%-d.%-m.%Y", "/.-", '/', "d/M/yyyy", "."},
        {"%Y-%m-%d", "/.-", '/', "yyyy/MM/dd", "-"},
        {"%F", "/.-", '/', "yyyy/MM/dd", "-"},
        {"%D", "/.-", '/', "MM/dd/yy", "/"},
        {"%T", ":.", ':', "HH:mm:ss", ":"},
        {"%H.%M.%S", ":.", ':', "HH:mm:ss", "."},
        {"%r", ":.", ':', "hh:mm:ss tt", ":"},
        {"%l:%M %p", ":.", ':', "h:mm tt", ":"},
        {"%Hh%M", ":.", ':', "HH'h'mm", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        auto converted = TextCulture::FromStrftime(c.format, c.separators, c.placeholder);
        EXPECT_EQ(converted.pattern, c.pattern);
        EXPECT_EQ(converted.separator, c.separator);
    }
}

TEST(TextCultureTest, PatternsWriteTheCulturesSeparatorsAndDesignators) {
    TextCulture culture = TextCulture::Invariant();
    culture.dateSeparator = ".";
    culture.timeSeparator = ".";
    culture.pmDesignator = "PM";
    TextCulture::DateTimeFields fields{2024, 3, 5, 16, 7, 9};
    struct Case {
        std::string pattern;
        std::string expected;
    };
    const Case cases[] = {
        {"dd/MM/yyyy", "05.03.2024"},
        {"d/M/yy", "5.3.24"},
        {"HH:mm:ss", "16.07.09"},
        {"h:mm tt", "4.07 PM"},
        {"h:mm t", "4.07 P"},
        {"'at' HH'h'", "at 16h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(culture.FormatDateTime(fields, c.pattern), c.expected);
    }
}

TEST(TextCultureTest, TheCLocaleIsTheInvariantCulture) {
    const char* saved = std::getenv("LC_ALL");
    std::string restore = saved ? saved : "";
    setenv("LC_ALL", "C", 1);
    TextCulture culture = TextCulture::FromUserLocale();
    if (saved) {
        setenv("LC_ALL", restore.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    EXPECT_EQ(culture.groupSeparator, ",");
    EXPECT_EQ(culture.FormatWhole(std::int64_t{1234567}), "1,234,567");
    EXPECT_EQ(culture.shortDatePattern, "MM/dd/yyyy");
}

}  // namespace
