// The one UTF-8 codec and the rich-text markup shared by the text mesh and the interface's labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RichMarkup.h"
#include "engine/Utf8.h"

namespace {

using engine::markup::Token;

TEST(Utf8Test, MalformedPartsBecomeOneReplacementEach) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"ascii", "ab", U"ab"},
        {"two, three and four bytes", "\xc5\xa1\xe2\x82\xac\xf0\x9f\x8c\x8a", U"\u0161\u20ac\U0001F30A"},
        {"a stray continuation byte", "a\x80" "b", U"a\uFFFDb"},
        {"a cut sequence at the end", "a\xe2\x82", U"a\uFFFD"},
        {"a cut sequence before text", "\xe2\x82z", U"\uFFFDz"},
        {"an overlong form", "\xc0\xaf", U"\uFFFD\uFFFD"},
        {"an overlong three-byte form", "\xe0\x80\xaf", U"\uFFFD\uFFFD\uFFFD"},
        {"a surrogate", "\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"bytes that never start a sequence", "\xff\xfe", U"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::utf8::Decode(c.bytes), c.expected);
    }
    EXPECT_EQ(engine::utf8::Encode(U"\u0161\u20ac\U0001F30A"), "\xc5\xa1\xe2\x82\xac\xf0\x9f\x8c\x8a");
    EXPECT_EQ(engine::utf8::Encode(std::u32string(1, char32_t(0xD800))), "\xef\xbf\xbd") << "no surrogate is written";
}

std::vector<std::string> Shown(std::string_view text) {
    std::vector<std::string> out;
    for (const Token& t : engine::markup::Tokenize(text))
        out.push_back((t.kind == Token::Kind::Tag ? "tag:" : "text:") + std::string(t.text));
    return out;
}

TEST(RichMarkupTest, TokensTagsAndNoParseSpans) {
    using Strings = std::vector<std::string>;
    struct Case {
        std::string text;
        Strings tokens;
    };
    const Case cases[] = {
        {"plain", {"text:plain"}},
        {"<b>x</b>", {"tag:b", "text:x", "tag:/b"}},
        {"a < b", {"text:a < b"}},
        {"a<b<c>", {"text:a<b", "tag:c"}},
        {"<NoParse><b>x</NOPARSE>y", {"text:<b>x", "text:y"}},
        {"<noparse>unclosed <b>", {"text:unclosed <b>"}},
        {"<" + std::string(70, 'x') + ">", {"text:<" + std::string(70, 'x') + ">"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Shown(c.text), c.tokens);
    }
}

TEST(RichMarkupTest, ColoursByValueAndName) {
    struct Case {
        const char* value;
        bool ok;
        engine::Color color;
    };
    const Case cases[] = {
        {"#1ed51e", true, {0x1e / 255.0f, 0xd5 / 255.0f, 0x1e / 255.0f, 1}},
        {"#f00", true, {1, 0, 0, 1}},
        {"#ff000080", true, {1, 0, 0, 128 / 255.0f}},
        {"\"#00ff00\"", true, {0, 1, 0, 1}},
        {"YELLOW", true, {1, 0.92f, 0.016f, 1}},
        {"'lime'", true, {0, 1, 0, 1}},
        {"#12345", false, {}},
        {"#gg0000", false, {}},
        {"nope", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        engine::Color got;
        EXPECT_EQ(engine::markup::ParseColor(c.value, got), c.ok);
        if (c.ok) {
            EXPECT_EQ(got, c.color);
        }
    }
}

}  // namespace
