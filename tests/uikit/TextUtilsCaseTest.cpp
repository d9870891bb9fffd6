#include "uikit/TextCulture.h"
#include "uikit/TextUtils.h"

#include <gtest/gtest.h>

using namespace uikit;

namespace {

class TextUtilsCase : public ::testing::Test {
protected:
    void SetUp() override { TextCulture::SetCurrent(TextCulture::Invariant()); }
    void TearDown() override { TextCulture::ResetCurrent(); }
};

TEST_F(TextUtilsCase, CapitalizeUpperCasesTheFirstCharacterOnly) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"guild", "Guild"},
        {"guild members", "Guild members"},
        {"gUILD", "GUILD"},
        {"Guild", "Guild"},
        {"", ""},
        {"7 seas", "7 seas"},
        {"\u00e9quipage", "\u00c9quipage"},
        {"\u0159ada", "\u0158ada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(TextUtils::Capitalize(c.input), c.expected);
    }
}

TEST_F(TextUtilsCase, ToUpperUpperCasesEveryCharacter) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"", ""},
        {"abc def", "ABC DEF"},
        {"\u017elu\u0165ou\u010dk\u00fd", "\u017dLU\u0164OU\u010cK\u00dd"},
        {"a\xff" "b", "A\xff" "B"},  // a stray byte stays as it is
        {"\xc3", "\xc3"},            // a truncated sequence too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(TextUtils::ToUpper(c.input), c.expected);
    }
}

}  // namespace
