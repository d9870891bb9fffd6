#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "PngWriter.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneDrawer.h"
#include "engine/SpriteRenderer.h"
#include "support/TempDir.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vec2;

// A 160x120 frame with a camera of 100 pixels per world unit: world (x, y) lands on pixel (80 + 100x, 60 - 100y).
class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() : assets(dir.Path() / "assets"), resources(assets) {
        WriteSolidPng(assets / "Textures" / "white.png", 20, {255, 255, 255, 255});
        WritePng(assets / "Textures" / "halves.png", 20, 10,
                 [](int x, int) { return x < 10 ? Rgba{255, 255, 255, 255} : Rgba{0, 255, 0, 255}; });
        WriteSolidPng(assets / "Textures" / "corner.png", 10, {255, 255, 255, 255});
        std::ofstream(assets / "Textures" / "corner.json")
            << R"({"sprites": [{"name": "corner", "x": 0, "y": 0, "w": 10, "h": 10, "pivot": [0, 0]}]})";

        EXPECT_TRUE(renderer.Init({.width = 160, .height = 120, .headless = true}));
        scene.app.screenWidth = renderer.Width();
        scene.app.screenHeight = renderer.Height();
        auto& cam = scene.CreateObject("camera").AddComponent<engine::Camera>();
        cam.orthographicSize = 0.6f;
        cam.backgroundColor = Color::Black();
    }

    SpriteRenderer& Sprite(const char* name, const char* texture, Vec2 at, Color tint, int layer, int order,
                           SceneObject* parent = nullptr) {
        SceneObject& o = scene.CreateObject(name, parent);
        o.transform.SetLocalPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(resources.LoadSprite(texture));
        r.color = tint;
        r.sortingLayer = layer;
        r.sortingOrder = order;
        return r;
    }

    testsupport::TempDir dir;
    fs::path assets;
    engine::Renderer renderer;
    engine::Resources resources;
    engine::Scene scene;
};

TEST_F(ScreenshotTest, SortedTintedRotatedSprites) {
    // created out of drawing order on purpose
    auto& blue = Sprite("blue", "Textures/white", {0.1f, 0}, {0, 0, 1}, 1, 0);
    auto& red = Sprite("red", "Textures/white", {0, 0}, {1, 0, 0}, 0, 0);
    auto& green = Sprite("green", "Textures/white", {-0.5f, 0.3f}, {0, 1, 0}, 0, 5);
    green.Object().transform.SetLocalRotation(45);
    green.Object().transform.SetLocalScale({2, 2});
    Sprite("ghost", "Textures/white", {-0.5f, -0.3f}, {1, 1, 1, 0.5f}, 0, 0);
    Sprite("halves", "Textures/halves", {0.2f, 0.45f}, Color::White(), 0, 0);
    Sprite("flipped", "Textures/halves", {0.5f, 0.45f}, Color::White(), 0, 0).flipX = true;
    Sprite("corner", "Textures/corner", {-0.7f, -0.5f}, Color::White(), 0, 0);

    // the group draws its children as one unit at layer 2, above the cyan sprite of layer 1, order 100
    SceneObject& group = scene.CreateObject("group");
    group.transform.SetLocalPosition({0.5f, -0.3f});
    auto& sg = group.AddComponent<engine::SortingGroup>();
    sg.sortingLayer = 2;
    auto& cyan = Sprite("cyan", "Textures/white", {0.55f, -0.2f}, {0, 1, 1}, 1, 100);
    auto& yellow = Sprite("yellow", "Textures/white", {0, 0}, {1, 1, 0}, 0, 1, &group);
    auto& magenta = Sprite("magenta", "Textures/white", {0.1f, 0}, {1, 0, 1}, 0, 0, &group);

    scene.Load();
    engine::SceneDrawer drawer;
    drawer.Draw(scene, renderer);
    renderer.Present();
    fs::create_directories(TDR_BINARY_DIR "/screenshots");
    EXPECT_TRUE(renderer.SaveScreenshot(TDR_BINARY_DIR "/screenshots/engine_sprites.png"));

    const auto& order = drawer.LastOrder();
    ASSERT_EQ(order.size(), 10u);
    auto at = [&](engine::Renderable& r) { return std::find(order.begin(), order.end(), &r) - order.begin(); };
    EXPECT_LT(at(red), at(green));
    EXPECT_LT(at(green), at(blue));
    EXPECT_LT(at(blue), at(cyan));
    EXPECT_LT(at(cyan), at(magenta));
    EXPECT_LT(at(magenta), at(yellow));

    struct Case {
        const char* what;
        int x, y;
        int r, g, b;
    };
    const Case cases[] = {
        {"red, below blue's layer", 75, 60, 255, 0, 0},
        {"blue over red", 85, 60, 0, 0, 255},
        {"blue alone", 95, 60, 0, 0, 255},
        {"rotated centre", 30, 30, 0, 255, 0},
        {"inside the diamond, outside the unrotated square", 55, 30, 0, 255, 0},
        {"inside the unrotated square, outside the diamond", 47, 47, 0, 0, 0},
        {"half-transparent white over black", 30, 90, 128, 128, 128},
        {"left half", 95, 15, 255, 255, 255},
        {"right half", 105, 15, 0, 255, 0},
        {"flipped: green on the left", 125, 15, 0, 255, 0},
        {"flipped: white on the right", 135, 15, 255, 255, 255},
        {"bottom-left pivot: up and right of its point", 15, 105, 255, 255, 255},
        {"bottom-left pivot: nothing left of it", 5, 105, 0, 0, 0},
        {"bottom-left pivot: nothing above it", 15, 95, 0, 0, 0},
        {"cyan where the group is not", 135, 75, 0, 255, 255},
        {"group above cyan", 125, 85, 255, 255, 0},
        {"yellow over magenta inside the group", 135, 90, 255, 255, 0},
        {"magenta over cyan", 145, 85, 255, 0, 255},
        {"background", 2, 118, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unsigned char px[4];
        ASSERT_TRUE(renderer.ReadPixel(c.x, c.y, px));
        EXPECT_NEAR(px[0], c.r, 2);
        EXPECT_NEAR(px[1], c.g, 2);
        EXPECT_NEAR(px[2], c.b, 2);
        EXPECT_EQ(px[3], 255);
    }
}

TEST_F(ScreenshotTest, WithoutACameraOnlyTheClearColourShows) {
    Sprite("red", "Textures/white", {0, 0}, {1, 0, 0}, 0, 0);
    scene.RunFrame(0);
    engine::SceneDrawer drawer;
    drawer.Draw(scene, renderer);
    ASSERT_EQ(drawer.LastOrder().size(), 1u);
    scene.Destroy(scene.Find("camera"));
    scene.RunFrame(0);
    drawer.Draw(scene, renderer);
    unsigned char px[4];
    ASSERT_TRUE(renderer.ReadPixel(80, 60, px));
    EXPECT_EQ(px[0], 0);
    EXPECT_TRUE(drawer.LastOrder().empty());
}

TEST_F(ScreenshotTest, DisabledRendererAndInactiveObjectAreNotDrawn) {
    auto& a = Sprite("a", "Textures/white", {0, 0}, {1, 0, 0}, 0, 0);
    auto& b = Sprite("b", "Textures/white", {0.3f, 0}, {1, 0, 0}, 0, 0);
    scene.Load();
    a.SetEnabled(false);
    b.Object().SetActive(false);
    engine::SceneDrawer drawer;
    drawer.Draw(scene, renderer);
    EXPECT_TRUE(drawer.LastOrder().empty());
    unsigned char px[4];
    ASSERT_TRUE(renderer.ReadPixel(80, 60, px));
    EXPECT_EQ(px[0], 0);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST(RendererLifetimeTest, CachedTexturesDrawOnEveryNewRenderer) {
    // textures cached in resources and sprites outlive a renderer; a later renderer must neither get nor free
    // the old one's textures (SDL frees them with their renderer and reuses the memory)
    testsupport::TempDir dir;
    WriteSolidPng(dir.Path() / "Textures" / "red.png", 20, {255, 0, 0, 255});
    WriteSolidPng(dir.Path() / "Textures" / "green.png", 20, {0, 255, 0, 255});
    engine::Resources resources(dir.Path());
    engine::Scene scene;
    scene.app.screenWidth = 80;
    scene.app.screenHeight = 40;
    auto& cam = scene.CreateObject("camera").AddComponent<engine::Camera>();
    cam.orthographicSize = 0.2f;  // 100 pixels per unit: world x lands on pixel 40 + 100x
    cam.backgroundColor = Color::Black();
    auto& red = scene.CreateObject("red").AddComponent<SpriteRenderer>();
    red.SetSprite(resources.LoadSprite("Textures/red"));
    red.Object().transform.SetLocalPosition({-0.2f, 0});
    auto& green = scene.CreateObject("green").AddComponent<SpriteRenderer>();
    green.SetSprite(resources.LoadSprite("Textures/green"));
    green.Object().transform.SetLocalPosition({0.2f, 0});
    scene.Load();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        auto renderer = std::make_unique<engine::Renderer>();
        ASSERT_TRUE(renderer->Init({.width = 80, .height = 40, .headless = true}));
        // alternate which texture is made first on the new renderer
        red.sortingOrder = round % 2;
        engine::SceneDrawer drawer;
        drawer.Draw(scene, *renderer);
        drawer.Draw(scene, *renderer);
        unsigned char px[4];
        ASSERT_TRUE(renderer->ReadPixel(20, 20, px));
        EXPECT_EQ((std::array<int, 3>{px[0], px[1], px[2]}), (std::array<int, 3>{255, 0, 0}));
        ASSERT_TRUE(renderer->ReadPixel(60, 20, px));
        EXPECT_EQ((std::array<int, 3>{px[0], px[1], px[2]}), (std::array<int, 3>{0, 255, 0}));
    }
}

}  // namespace
}  // namespace enginetest
