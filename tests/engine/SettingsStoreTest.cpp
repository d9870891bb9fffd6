#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include <algorithm>
#include <functional>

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
    }  // pending changes are written when the store goes away
    testsupport::LogCapture logs;
    FileSettingsStore reloaded(file);
    CheckTypedValues(reloaded);
    EXPECT_TRUE(logs.Lines().empty());
}

std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SettingsStoreTest, ChangesAreCoalescedIntoOneAtomicWriteOnceTheyAreOldEnough) {
    testsupport::TempDir dir;
    fs::path file = dir.Path() / "settings.json";
    // a leftover from an interrupted write is neither read nor kept
    WriteAll(dir.Path() / "settings.json.tmp", "{garbage");
    FileSettingsStore s(file, 0.5);
    // a dragged slider: a change every frame for a third of a second
    double now = 100;
    for (int frame = 0; frame < 20; ++frame, now += 1.0 / 60) {
        s.SetFloat("MusicVolume", 0.05f * static_cast<float>(frame));
        s.Update(now);
    }
    EXPECT_FALSE(fs::exists(file)) << "nothing written while the changes are fresh";
    EXPECT_EQ(s.WriteCount(), 0u);
    s.Update(100.49);
    EXPECT_EQ(s.WriteCount(), 0u);
    s.Update(100.5);
    EXPECT_EQ(s.WriteCount(), 1u);
    EXPECT_EQ(nlohmann::json::parse(ReadAll(file)), nlohmann::json({{"MusicVolume", 0.05f * 19}}));
    s.Update(200);
    EXPECT_EQ(s.WriteCount(), 1u) << "nothing pending, nothing written";

    // an explicit save writes at once
    s.SetString("language", "cs");
    s.DeleteKey("MusicVolume");
    s.Save();
    EXPECT_EQ(s.WriteCount(), 2u);
    EXPECT_EQ(nlohmann::json::parse(ReadAll(file)), nlohmann::json({{"language", "cs"}}));
    EXPECT_FALSE(s.HasPendingChanges());
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"settings.json"});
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
        s.Save();
        EXPECT_EQ(ReadAll(aside), text) << "the kept copy is not overwritten by later saves";
        EXPECT_EQ(FileSettingsStore(file).GetInt("volume"), 9);
        EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    }
}

TEST(SettingsStoreTest, EveryCorruptFileIsKeptUnderANameOfItsOwn) {
    testsupport::TempDir dir;
    fs::path file = dir.Path() / "settings.json";
    for (const char* text : {"{first", "{second", "{third"}) {
        WriteAll(file, text);
        FileSettingsStore s(file);
    }
    EXPECT_EQ(ReadAll(dir.Path() / "settings.json.corrupt"), "{first");
    EXPECT_EQ(ReadAll(dir.Path() / "settings.json.corrupt.1"), "{second");
    EXPECT_EQ(ReadAll(dir.Path() / "settings.json.corrupt.2"), "{third");
    EXPECT_FALSE(fs::exists(file)) << "no change, nothing written";
}

TEST(SettingsStoreTest, UnreadableFileStaysWhereItIsAndNothingIsWrittenOverIt) {
    const std::string text = R"({"MusicVolume": 0.25, "language": "cs"})";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> makeUnreadable;
        std::function<void(const fs::path&)> restore;
    };
    const Case cases[] = {
        {"no read permission",
         [](const fs::path& f) { fs::permissions(f, fs::perms::none); },
         [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write); }},
        {"a folder in its place", [](const fs::path& f) { fs::create_directory(f); }, [](const fs::path&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "no read permission" && ::geteuid() == 0) continue;  // binds no superuser
        testsupport::TempDir dir;
        fs::path file = dir.Path() / "settings.json";
        if (std::string(c.name) == "no read permission") WriteAll(file, text);
        c.makeUnreadable(file);
        testsupport::LogCapture logs;
        {
            FileSettingsStore s(file);
            EXPECT_FALSE(s.Writable());
            EXPECT_EQ(s.GetString("language", "en"), "en") << "defaults for the run";
            EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
            s.SetString("language", "fr");
            s.Save();
            s.Update(1e9);
            EXPECT_EQ(s.WriteCount(), 0u);
        }
        EXPECT_EQ(logs.Lines().size(), 1u);
        c.restore(file);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(ReadAll(file), text);
        }
        EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"settings.json"}) << "nothing moved aside";
    }
}

TEST(SettingsStoreTest, AValueOutOfRangeDropsOnlyItsKey) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"beyond any number", R"({"UI_CameraZoomSlider": 1e999, "language": "cs", "MusicVolume": 0.25})"},
        {"beyond a float", R"({"UI_CameraZoomSlider": -1e300, "language": "cs", "MusicVolume": 0.25})"},
        {"two of them", R"({"UI_CameraZoomSlider": 1e999, "language": "cs", "x": 1e400, "MusicVolume": 0.25})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        fs::path file = dir.Path() / "settings.json";
        WriteAll(file, c.text);
        testsupport::LogCapture logs;
        FileSettingsStore s(file);
        EXPECT_FALSE(s.HasKey("UI_CameraZoomSlider"));
        EXPECT_FALSE(s.HasKey("x"));
        EXPECT_EQ(s.GetString("language"), "cs");
        EXPECT_FLOAT_EQ(s.GetFloat("MusicVolume"), 0.25f);
        EXPECT_TRUE(logs.Contains("\"UI_CameraZoomSlider\""));
        EXPECT_FALSE(fs::exists(dir.Path() / "settings.json.corrupt"));
    }
}

TEST(SettingsStoreTest, ValuesOfUnknownShapeAreSkipped) {
    testsupport::TempDir dir;
    fs::path file = dir.Path() / "settings.json";
    WriteAll(file, R"({"int": 5, "float": 1.5, "list": [1, 1e999], "object": {"a": 1}, "null": null, "bool": true, "big": 99999999999})");
    FileSettingsStore s(file);
    EXPECT_EQ(s.GetInt("int"), 5);
    EXPECT_FLOAT_EQ(s.GetFloat("float"), 1.5f);
    for (const char* key : {"list", "object", "null", "bool", "a"}) EXPECT_FALSE(s.HasKey(key)) << key;
    EXPECT_EQ(s.GetInt("big", -1), -1) << "an integer beyond int is not read as a wrapped int";
}

}  // namespace
}  // namespace enginetest
