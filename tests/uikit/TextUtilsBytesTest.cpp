#include "uikit/TextUtils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

using namespace uikit;

namespace {

TEST(TextUtilsToHex, TwoLowerCaseDigitsPerByteWithinTheData) {
    const std::vector<std::uint8_t> two = {10, 255};
    const std::vector<std::uint8_t> five = {0x00, 0x01, 0xAB, 0x7F, 0x80};
    struct Case {
        const std::vector<std::uint8_t>* data;
        int offset;
        int count;
        std::string expected;
    };
    const Case cases[] = {
        {&two, 0, -1, "0aff"},
        {&two, 1, 5, "ff"},
        {&two, 0, 1, "0a"},
        {&two, 0, 0, ""},
        {&two, 2, -1, ""},
        {&two, 7, 3, ""},
        {&two, -3, -1, "0aff"},
        {&two, 1, INT_MAX, "ff"},
        {&five, 0, -1, "0001ab7f80"},
        {&five, 2, 2, "ab7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset << " count " << c.count);
        EXPECT_EQ(TextUtils::ToHex(*c.data, c.offset, c.count), c.expected);
    }
    EXPECT_EQ(TextUtils::ToHex({}, 0, -1), "");
}

TEST(TextUtilsMd5Hex, DigestsOfTheUtf8Bytes) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148", "7f940131395ca5cd8dab278f23293d20"},
        {"Connect", "49ab28040dfa07f53544970c6d147e1e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(TextUtils::Md5Hex(c.input), c.expected);
    }
}

TEST(TextUtilsParseJsonObject, GivesTheMembersOfOneObject) {
    auto result = TextUtils::ParseJsonObject(R"({"duration": 2.5, "name": "Kraken", "tags": [1, {"a": null}]})");
    ASSERT_TRUE(result) << result.Error();
    const auto& members = result.Value();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members.at("duration").get<double>(), 2.5);
    EXPECT_EQ(members.at("name").get<std::string>(), "Kraken");
    EXPECT_TRUE(members.at("tags").is_array());
    EXPECT_TRUE(members.at("tags")[1]["a"].is_null());

    auto empty = TextUtils::ParseJsonObject("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty.Value().empty());
}

TEST(TextUtilsParseJsonObject, AnythingElseIsAnErrorForTheCaller) {
    const char* cases[] = {"", "{", "{\"a\": }", "[1, 2]", "null", "42", "\"text\"", "{\"a\": 1} trailing"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        auto result = TextUtils::ParseJsonObject(text);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.Error().empty());
    }
}

TEST(TextUtilsParseJsonObject, RefusesNestingThatCopiesCouldNotSurvive) {
    std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    auto refused = TextUtils::ParseJsonObject(deep);
    EXPECT_FALSE(refused);

    std::string moderate = "{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}";
    auto accepted = TextUtils::ParseJsonObject(moderate);
    ASSERT_TRUE(accepted) << accepted.Error();
    TextUtils::JsonObject copy = accepted.Value();
    EXPECT_TRUE(copy.at("a").is_array());

    // brackets inside strings are text, not nesting
    std::string quoted = "{\"a\": \"" + std::string(1000, '[') + "\\\"\"}";
    EXPECT_TRUE(TextUtils::ParseJsonObject(quoted));
}

}  // namespace
