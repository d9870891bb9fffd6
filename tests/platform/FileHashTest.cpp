#include <gtest/gtest.h>

#include <fstream>

#include "platform/FileHash.h"
#include "support/TempDir.h"

namespace {

TEST(FileHashTest, Sha256OfFilesOfEverySize) {
    struct Case {
        std::string content;
        std::string digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // longer than one read
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.size());
        auto file = dir.Path() / "package.apk";
        std::ofstream(file, std::ios::binary) << c.content;
        EXPECT_EQ(platform::FileHash::Sha256Hex(file), c.digest);
    }
}

TEST(FileHashTest, AMissingFileGivesNothingAndAReason) {
    testsupport::TempDir dir;
    std::string error;
    EXPECT_FALSE(platform::FileHash::Sha256Hex(dir.Path() / "gone.apk", &error));
    EXPECT_NE(error.find("gone.apk"), std::string::npos) << error;
}

}  // namespace
