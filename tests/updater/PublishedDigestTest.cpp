/*
 * Runs a table of published texts through updater::PublishedDigest::Parse and expects either the
 * 64-digit digest in lower case or none. Whitespace around the digest and a file name after it are
 * accepted, while a wrong length, a non-hex digit or surrounding markup is not.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "updater/PublishedDigest.h"

namespace {

TEST(PublishedDigestTest, ReadsTheDigestAloneOrBeforeTheFileName) {
    const std::string hex = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
    std::string upper = hex;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        std::string text;
        std::optional<std::string> digest;
    };
    const Case cases[] = {
        {hex, hex},
        {hex + "\n", hex},
        {hex + "  TDR_Android.apk\n", hex},
        {"\r\n " + upper + " *TDR_Android.apk", hex},
        {hex.substr(1), std::nullopt},   // 63 digits
        {hex + "0", std::nullopt},       // 65: some other digest
        {"g" + hex.substr(1), std::nullopt},
        {"<html>" + hex + "</html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // Names the failing row's text in the test output.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(updater::PublishedDigest::Parse(c.text), c.digest);
    }
}

}  // namespace
