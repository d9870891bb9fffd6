#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "PngWriter.h"
#include "engine/ResourcePath.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::ResourcePath;
using engine::Resources;

TEST(ResourcePathTest, AcceptsOnlyPlainRelativePaths) {
    struct Case {
        std::string path;
        bool safe;
    };
    const Case cases[] = {
        {"Textures/ship", true},
        {"GUI/Icons/cannonball_iron", true},
        {"Data/names.v2", true},
        {"Textures/Ship Hull 01", true},
        {"", false},
        {"..", false},
        {"../secret", false},
        {"Textures/../../secret", false},
        {"Textures/..", false},
        {"./Textures/ship", false},
        {"/etc/passwd", false},
        {"~/secret", false},
        {"Textures\\ship", false},
        {"..\\secret", false},
        {"C:/Windows/x", false},
        {"Textures//ship", false},
        {"Textures/ship/", false},
        {"Textures/ship\n", false},
        {std::string("Textures/ship\0.png", 18), false},
        {"Textures/\x1b[31m", false},
        {"Textures/\x7f", false},
        {std::string(600, 'a'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.path));
        EXPECT_EQ(ResourcePath::IsSafe(c.path), c.safe);
    }
}

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() : assets(dir.Path() / "assets"), resources(assets) {
        WriteSolidPng(assets / "Textures" / "red.png", 4, {255, 0, 0, 255});
        // a file outside the assets folder that escaping paths would reach
        WriteSolidPng(dir.Path() / "secret.png", 4, {0, 0, 0, 255});
        std::ofstream(dir.Path() / "secret.txt") << "secret";
    }
    void WriteText(const std::string& rel, const std::string& text) {
        fs::create_directories((assets / rel).parent_path());
        std::ofstream(assets / rel, std::ios::binary) << text;
    }

    testsupport::TempDir dir;
    fs::path assets;
    Resources resources;
};

TEST_F(ResourcesTest, RejectedPathCountsAsMissingWithOneWarning) {
    testsupport::LogCapture logs;
    const std::string rejected[] = {"../secret", "Textures/../../secret", (dir.Path() / "secret").string(), "..\\secret",
                                    "Textures/red\n"};
    for (const std::string& path : rejected) {
        SCOPED_TRACE(path);
        logs.Clear();
        EXPECT_EQ(resources.LoadTexture(path), nullptr);
        EXPECT_EQ(resources.LoadSprite(path), nullptr);
        EXPECT_TRUE(resources.LoadAllSprites(path).empty());
        EXPECT_EQ(resources.LoadText(path), std::nullopt);
        EXPECT_FALSE(resources.Exists(path));
        EXPECT_FALSE(resources.ResolveFile(path, {".png", ".txt"}));
        EXPECT_EQ(resources.LoadSpriteOrPlaceholder(path), resources.Placeholder());
        EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
        EXPECT_EQ(logs.Lines().size(), 1u);
    }
}

TEST_F(ResourcesTest, MissingPathWarnsOncePerPath) {
    testsupport::LogCapture logs;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(resources.LoadTexture("Textures/none"), nullptr);
        EXPECT_EQ(resources.LoadSprite("Textures/none"), nullptr);
        EXPECT_EQ(resources.LoadText("Data/none"), std::nullopt);
    }
    EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"Resource not found: Textures/none", "Resource not found: Data/none"}));
    resources.ClearCache();
    resources.LoadTexture("Textures/none");
    EXPECT_EQ(logs.Lines().size(), 2u) << "still warned once after the cache is cleared";
}

TEST_F(ResourcesTest, UnreadableImageWarnsOnce) {
    WriteText("Textures/broken.png", "not a png at all");
    testsupport::LogCapture logs;
    EXPECT_EQ(resources.LoadTexture("Textures/broken"), nullptr);
    EXPECT_EQ(resources.LoadSprite("Textures/broken"), nullptr);
    EXPECT_EQ(logs.Lines().size(), 1u);
    EXPECT_TRUE(logs.Contains("Textures/broken"));
}

TEST_F(ResourcesTest, TextureWithoutIndexIsOneWholeSprite) {
    auto tex = resources.LoadTexture("Textures/red");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(resources.LoadTexture("Textures/red"), tex) << "cached";
    auto sprite = resources.LoadSprite("Textures/red");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "red");
    EXPECT_EQ(sprite->texture, tex);
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 4, 4}));
    EXPECT_EQ(resources.LoadAllSprites("Textures/red").size(), 1u);
    EXPECT_TRUE(resources.Exists("Textures/red"));
}

TEST_F(ResourcesTest, SheetGivesSpritesInIndexOrder) {
    WritePng(assets / "GUI" / "atlas.png", 30, 10, [](int x, int) {
        return x < 10 ? Rgba{255, 0, 0, 255} : x < 20 ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 255, 255};
    });
    WriteText("GUI/atlas.json", R"({"pixelsPerUnit": 10, "sprites": [
        {"name": "zeta", "x": 20, "y": 0, "w": 10, "h": 10},
        {"name": "alpha", "x": 0, "y": 0, "w": 10, "h": 10, "pivot": [0, 1], "border": [1, 2, 3, 4]},
        {"name": "mid", "x": 10, "y": 0, "w": 10, "h": 10, "pixelsPerUnit": 20},
        {"name": "outside", "x": 25, "y": 5, "w": 100, "h": 100}]})");
    auto all = resources.LoadAllSprites("GUI/atlas");
    ASSERT_EQ(all.size(), 4u);
    std::vector<std::string> names;
    for (auto& s : all) names.push_back(s->name);
    EXPECT_EQ(names, (std::vector<std::string>{"zeta", "alpha", "mid", "outside"}));
    EXPECT_EQ(resources.LoadSprite("GUI/atlas"), all[0]);
    EXPECT_EQ(all[0]->rect, (engine::Rect{20, 0, 10, 10}));
    EXPECT_EQ(all[1]->pivot, (engine::Vec2{0, 1}));
    EXPECT_FLOAT_EQ(all[1]->border.bottom, 4);
    EXPECT_FLOAT_EQ(all[0]->pixelsPerUnit, 10);
    EXPECT_FLOAT_EQ(all[2]->pixelsPerUnit, 20);
    EXPECT_EQ(all[3]->rect, (engine::Rect{25, 5, 5, 5})) << "a region outside the texture is clipped";

    EXPECT_EQ(resources.GetAtlasSprite("GUI/atlas", "mid"), all[2]);
    testsupport::LogCapture logs;
    EXPECT_EQ(resources.GetAtlasSprite("GUI/atlas", "nope"), nullptr);
    EXPECT_EQ(resources.GetAtlasSprite("GUI/atlas", "nope"), nullptr);
    EXPECT_EQ(logs.Texts(), std::vector<std::string>{"Sprite not found: GUI/atlas#nope"});
}

TEST_F(ResourcesTest, BrokenIndexFallsBackToTheWholeTextureWithAWarning) {
    const char* indexes[] = {"{", R"({"sprites": 3})", R"({"sprites": [{"name": "a", "pivot": ["x", 1]}]})", "[]"};
    for (const char* index : indexes) {
        SCOPED_TRACE(index);
        Resources fresh(assets);
        WriteSolidPng(assets / "GUI" / "sheet.png", 8, {0, 0, 255, 255});
        WriteText("GUI/sheet.json", index);
        testsupport::LogCapture logs;
        auto all = fresh.LoadAllSprites("GUI/sheet");
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0]->rect, (engine::Rect{0, 0, 8, 8}));
        EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    }
}

TEST_F(ResourcesTest, TextsByExtensionOrder) {
    WriteText("Data/a.json", "{\"j\":1}");
    WriteText("Data/a.txt", "text");
    WriteText("Data/b.bytes", std::string("\0\1\2", 3));
    EXPECT_EQ(resources.LoadText("Data/a"), "{\"j\":1}");
    EXPECT_EQ(resources.LoadText("Data/b"), std::string("\0\1\2", 3));
}

TEST_F(ResourcesTest, PlaceholderIsVisiblyMagenta) {
    auto p = resources.Placeholder();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(resources.Placeholder(), p);
    auto* px = static_cast<const unsigned char*>(p->texture->Surface()->pixels);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 255);
    EXPECT_EQ(resources.LoadSpriteOrPlaceholder("Textures/red")->name, "red");
}

}  // namespace
}  // namespace enginetest
