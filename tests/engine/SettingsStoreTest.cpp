#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/FileSettingsStore.h"
#include "engine/MemorySettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::FileSettingsStore;
using engine::LogLevel;
using engine::MemorySettingsStore;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Both stores read back what was written, each key under its own type; another type reads as the default.
void CheckTypedValues(const engine::SettingsStore& s) {
    EXPECT_EQ(s.GetInt("volume"), 7);
    EXPECT_EQ(s.GetInt("negative"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(s.GetFloat("zoom"), 0.1f);
    EXPECT_FLOAT_EQ(s.GetFloat("whole"), 2.0f);
    EXPECT_EQ(s.GetInt("whole", -1), -1) << "a float stays a float even when whole";
    EXPECT_EQ(s.GetString("lang"), "cs");
    EXPECT_EQ(s.GetString("unicode"), "Příliš \"žluťoučký\"\n kůň");
    EXPECT_EQ(s.GetString("empty", "def"), "");
    EXPECT_EQ(s.GetString("volume", "def"), "def");
    EXPECT_FLOAT_EQ(s.GetFloat("lang", 1.5f), 1.5f);
    EXPECT_EQ(s.GetInt("absent", 42), 42);
    EXPECT_FALSE(s.HasKey("deleted"));
    EXPECT_TRUE(s.HasKey("empty"));
}

void WriteTypedValues(engine::SettingsStore& s) {
    s.SetInt("volume", 3);
    s.SetInt("volume", 7);
    s.SetInt("negative", -2147483647 - 1);
    s.SetFloat("zoom", 0.1f);
    s.SetFloat("whole", 2.0f);
    s.SetString("lang", "cs");
    s.SetString("unicode", "Příliš \"žluťoučký\"\n kůň");
    s.SetString("empty", "");
    s.SetString("deleted", "x");
    s.DeleteKey("deleted");
    s.DeleteKey("never there");
}

TEST(SettingsStoreTest, MemoryStoreKeepsTypes) {
    MemorySettingsStore s;
    WriteTypedValues(s);
    CheckTypedValues(s);
}

TEST(SettingsStoreTest, FileStoreRoundTripsTypesThroughTheFile) {
    testsupport::TempDir dir;
    fs::path file = dir.Path() / "config" / "settings.json";
    {
        FileSettingsStore s(file);
        WriteTypedValues(s);
    }
    testsupport::LogCapture logs;
    FileSettingsStore reloaded(file);
    CheckTypedValues(reloaded);
    EXPECT_TRUE(logs.Lines().empty());
}

TEST(SettingsStoreTest, EveryChangeIsWrittenAtOnceThroughATemporaryFile) {
    testsupport::TempDir dir;
    fs::path file = dir.Path() / "settings.json";
    // a leftover from an interrupted write is neither read nor kept
    WriteAll(dir.Path() / "settings.json.tmp", "{garbage");
    FileSettingsStore s(file);
    EXPECT_FALSE(fs::exists(file)) << "nothing written before the first change";
    s.SetInt("a", 1);
    EXPECT_EQ(nlohmann::json::parse(ReadAll(file)), nlohmann::json({{"a", 1}}));
    s.SetString("b", "x");
    EXPECT_EQ(nlohmann::json::parse(ReadAll(file)), nlohmann::json({{"a", 1}, {"b", "x"}}));
    s.DeleteKey("a");
    EXPECT_EQ(nlohmann::json::parse(ReadAll(file)), nlohmann::json({{"b", "x"}}));
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"});
}

TEST(SettingsStoreTest, CorruptFileYieldsDefaultsOneWarningAndIsKeptAside) {
    const std::string cases[] = {"{\"volume\": 3,", "", "[1, 2]", "\"text\"", std::string("\xff\xfe\0garbage", 10),
                                 "{\"a\":1}{\"b\":2}"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        testsupport::TempDir dir;
        fs::path file = dir.Path() / "settings.json";
        fs::path aside = dir.Path() / "settings.json.corrupt";
        WriteAll(file, text);
        testsupport::LogCapture logs;
        FileSettingsStore s(file);
        EXPECT_EQ(s.GetInt("volume", 5), 5);
        EXPECT_TRUE(s.Values().empty());
        EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
        EXPECT_EQ(logs.Lines().size(), 1u);
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadAll(aside), text);

        s.SetInt("volume", 9);
        EXPECT_EQ(ReadAll(aside), text) << "the kept copy is not overwritten by later saves";
        EXPECT_EQ(FileSettingsStore(file).GetInt("volume"), 9);
        EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    }
}

TEST(SettingsStoreTest, ValuesOfUnknownShapeAreSkipped) {
    testsupport::TempDir dir;
    fs::path file = dir.Path() / "settings.json";
    WriteAll(file, R"({"int": 5, "float": 1.5, "list": [1], "object": {}, "null": null, "bool": true, "big": 99999999999})");
    FileSettingsStore s(file);
    EXPECT_EQ(s.GetInt("int"), 5);
    EXPECT_FLOAT_EQ(s.GetFloat("float"), 1.5f);
    for (const char* key : {"list", "object", "null", "bool"}) EXPECT_FALSE(s.HasKey(key)) << key;
    EXPECT_EQ(s.GetInt("big", -1), -1) << "an integer beyond int is not read as a wrapped int";
}

}  // namespace
}  // namespace enginetest
