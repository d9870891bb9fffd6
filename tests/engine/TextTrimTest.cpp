#include <gtest/gtest.h>

#include <string_view>

#include "engine/TextTrim.h"

namespace {

TEST(TextTrimTest, BlanksGoFromBothEndsAndOnlyFromThere) {
    const struct {
        std::string_view text, trimmed;
    } cases[] = {
        {"", ""},
        {" \t\r\n\v\f", ""},
        {"0.2.0\n", "0.2.0"},
        {"\r\n  package: a b \t", "package: a b"},
        {"x", "x"},
        {"\xc2\xa0x\xc2\xa0", "\xc2\xa0x\xc2\xa0"},  // a no-break space is text, not an ASCII blank
    };
    for (const auto& c : cases) EXPECT_EQ(engine::TrimBlanks(c.text), c.trimmed) << "'" << c.text << "'";
}

}  // namespace
