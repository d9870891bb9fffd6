// The software renderer's own fast paths against what they replace: the fog blended straight into the frame
// against filled rectangles and a gradient texture, the sea's tiling picture against a copy per tile, and the
// pixel blending loops against the formula.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "PngWriter.h"
#include "engine/Camera.h"
#include "engine/FogRenderer.h"
#include "engine/Material.h"
#include "engine/PixelBlend.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneDrawer.h"
#include "engine/TiledSpriteRenderer.h"
#include "support/TempDir.h"

namespace enginetest {
namespace {

using engine::Color;
using engine::Vec2;

// A 160x120 frame; the camera's size gives a zoom of a fractional number of pixels per world unit.
class SoftwareDrawTest : public ::testing::Test {
protected:
    SoftwareDrawTest() : resources(dir.Path() / "assets") {
        // four quadrants, so a tile that lands a few pixels off shows
        WritePng(dir.Path() / "assets" / "Textures" / "quads.png", 20, 20, [](int x, int y) {
            return x < 10 ? (y < 10 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255})
                          : (y < 10 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 0, 255});
        });
        EXPECT_TRUE(renderer.Init({.width = 160, .height = 120, .headless = true}));
        scene.resources = &resources;
        scene.app.screenWidth = 160;
        scene.app.screenHeight = 120;
        camera = &scene.CreateObject("camera").AddComponent<engine::Camera>();
        camera->orthographicSize = 0.53f;
        camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    }

    std::vector<std::array<int, 3>> Pixels() {
        std::vector<std::array<int, 3>> out;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                unsigned char px[4] = {};
                renderer.ReadPixel(x, y, px);
                out.push_back({px[0], px[1], px[2]});
            }
        return out;
    }

    static int Difference(const std::array<int, 3>& a, const std::array<int, 3>& b) {
        int d = 0;
        for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(a[k] - b[k]));
        return d;
    }


    engine::RenderContext Context(bool withFrame) {
        engine::RenderContext ctx;
        ctx.sdl = renderer.Sdl();
        ctx.frame = withFrame ? renderer.SoftwareFrame() : nullptr;
        ctx.camera = camera;
        ctx.screenWidth = 160;
        ctx.screenHeight = 120;
        ctx.pixelsPerWorldUnit = camera->PixelsPerWorldUnit();
        ctx.cameraPosition = camera->GetTransform().Position();
        return ctx;
    }

    void DrawOne(engine::Renderable& r, bool withFrame) {
        renderer.Clear(camera->backgroundColor);
        r.Draw(Context(withFrame));
        SDL_RenderFlush(renderer.Sdl());
    }

    testsupport::TempDir dir;
    engine::Resources resources;
    engine::Renderer renderer;
    engine::Scene scene;
    engine::Camera* camera = nullptr;
};

TEST_F(SoftwareDrawTest, FogInTheFrameFollowsItsOpacity) {
    auto& fog = scene.CreateObject("fog").AddComponent<engine::FogRenderer>();
    fog.SetSize({3, 3});
    fog.color = {0.86f, 0.89f, 0.93f, 0.75f};
    fog.material = std::make_shared<engine::Material>("Fog");
    fog.material->SetFloat(engine::FogRenderer::kClearRadius, 0.2f);
    fog.material->SetFloat(engine::FogRenderer::kFadeWidth, 0.15f);
    camera->GetTransform().SetPosition({0.11f, -0.07f});
    scene.Load();
    struct Case {
        const char* what;
        Vec2 clearing;
    };
    const Case cases[] = {
        {"clearing in the middle", {0.15f, -0.05f}},
        {"clearing cut by the left edge", {-0.6f, 0.1f}},
        {"clearing off screen", {3, 3}},
    };
    const Color bg = camera->backgroundColor, tint = fog.color;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fog.material->SetVector(engine::FogRenderer::kPlayerPosition, {c.clearing.x, c.clearing.y, 0, 0});
        DrawOne(fog, true);
        const auto drawn = Pixels();
        // every pixel against the fog's own opacity at the pixel's centre
        const engine::RenderContext ctx = Context(true);
        auto want = [&](float px, float py) {
            Vec2 world{ctx.cameraPosition.x + (px - 80) / ctx.pixelsPerWorldUnit,
                       ctx.cameraPosition.y - (py - 60) / ctx.pixelsPerWorldUnit};
            const float a = tint.a * fog.CoverAt(world);
            return std::array<int, 3>{static_cast<int>((bg.r * (1 - a) + tint.r * a) * 255 + 0.5f),
                                      static_cast<int>((bg.g * (1 - a) + tint.g * a) * 255 + 0.5f),
                                      static_cast<int>((bg.b * (1 - a) + tint.b * a) * 255 + 0.5f)};
        };
        // the clearing sits on whole pixels, so each pixel may show the fog up to half a pixel away
        int wrong = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                int best = 255;
                for (float dy : {0.0f, -0.5f, 0.5f})
                    for (float dx : {0.0f, -0.5f, 0.5f})
                        best = std::min(best, Difference(drawn[y * 160 + x], want(x + 0.5f + dx, y + 0.5f + dy)));
                if (best > 3) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SoftwareDrawTest, TilingPictureLooksLikeTheTiles) {
    auto& sea = scene.CreateObject("sea").AddComponent<engine::TiledSpriteRenderer>();
    sea.drawMode = engine::TiledSpriteRenderer::DrawMode::Tile;
    sea.SetSprite(resources.LoadSprite("Textures/quads"));
    sea.SetSize({1.3f, 1.1f});  // smaller than the view: its cut edges show
    scene.Load();
    const Vec2 views[] = {{0, 0}, {0.137f, -0.071f}, {-0.45f, 0.33f}, {0.01f, 0.2f}};
    const std::array<int, 3> red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0}, water{51, 102, 153};
    const Vec2 tile = sea.GetSprite()->WorldSize(), size = sea.Size();
    for (Vec2 at : views) {
        SCOPED_TRACE(testing::Message() << "camera at " << at.x << ", " << at.y);
        camera->GetTransform().SetPosition(at);
        DrawOne(sea, true);
        const auto drawn = Pixels();
        const float ppu = camera->PixelsPerWorldUnit();
        // the quadrant of the tile under a screen point; tiles are laid from the area's bottom-left corner
        auto want = [&](float px, float py, bool clipped) {
            Vec2 w{at.x + (px - 80) / ppu, at.y - (py - 60) / ppu};
            float lx = w.x + size.x / 2, ly = w.y + size.y / 2;
            if (clipped && (lx < 0 || ly < 0 || lx >= size.x || ly >= size.y)) return water;
            bool right = std::fmod(lx, tile.x) >= tile.x / 2, top = std::fmod(ly, tile.y) >= tile.y / 2;
            return top ? (right ? blue : red) : (right ? yellow : green);
        };
        // the picture sits on whole pixels: an edge may fall a pixel away from where it lies exactly, even where
        // the area's own edge cuts the tile a pixel later
        int wrong = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                bool found = false;
                for (float dy : {0.0f, -1.0f, 1.0f})
                    for (float dx : {0.0f, -1.0f, 1.0f})
                        for (bool clipped : {true, false})
                            found = found || Difference(drawn[y * 160 + x], want(x + 0.5f + dx, y + 0.5f + dy, clipped)) <= 2;
                if (!found) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The map's water colour arrives after the sea's first frames: every new tint lays the picture again, even when
// the new tinted tile happens to sit where the old one was.
TEST_F(SoftwareDrawTest, ANewTintLaysTheTilingAgain) {
    auto& sea = scene.CreateObject("sea").AddComponent<engine::TiledSpriteRenderer>();
    sea.drawMode = engine::TiledSpriteRenderer::DrawMode::Tile;
    sea.SetSprite(resources.LoadSprite("Textures/quads"));
    sea.SetSize({20, 20});
    sea.material = std::make_shared<engine::Material>("Sea");
    scene.Load();
    struct Case {
        Color tint;
        std::array<int, 3> yellowBecomes;
    };
    const Case cases[] = {{{1, 1, 1, 1}, {255, 255, 0}}, {{0, 0.5f, 1, 1}, {0, 127, 0}}, {{1, 0, 0, 1}, {255, 0, 0}},
                          {{1, 1, 1, 1}, {255, 255, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tint.r << "," << c.tint.g << "," << c.tint.b);
        sea.material->SetColor(engine::Material::kColor, c.tint);
        for (int frame = 0; frame < 2; ++frame) DrawOne(sea, true);
        int tinted = 0;
        for (const auto& px : Pixels()) tinted += Difference(px, c.yellowBecomes) <= 2;
        EXPECT_GT(tinted, 160 * 120 / 8) << "the yellow quadrants show the new tint";
    }
}

TEST(PixelBlendTest, LoopsMatchTheFormula) {
    const std::uint8_t colour[4] = {200, 17, 255, 255};
    auto expected = [](int d, int c, int a) { return (d * (255 - a) + c * a + 127) / 255; };
    for (int alpha : {0, 1, 64, 128, 191, 254, 255}) {
        SCOPED_TRACE(alpha);
        std::vector<std::uint8_t> row(4 * 7), mask(4 * 7);  // 7 pixels: a block of four and a tail of three
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<std::uint8_t>(i * 37);
        auto masked = row;
        for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = static_cast<std::uint8_t>(alpha);
        engine::PixelBlend::Fill(row.data(), 7, colour, static_cast<std::uint8_t>(alpha));
        engine::PixelBlend::Mask(masked.data(), mask.data(), 7, colour);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int want = expected(static_cast<int>(i * 37 % 256), colour[i % 4], alpha);
            EXPECT_NEAR(row[i], want, 1) << "byte " << i;
            EXPECT_EQ(masked[i], row[i]) << "byte " << i;
        }
    }
}

TEST(RendererChoiceTest, SoftwareRasterizersAreKnownByTheirRendererString) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Renderer::IsSoftwareGl(c.renderer), c.software) << c.renderer;
    engine::Renderer headless;
    ASSERT_TRUE(headless.Init({.width = 16, .height = 16, .headless = true}));
    EXPECT_TRUE(headless.Software());
    EXPECT_NE(headless.SoftwareFrame(), nullptr);
    EXPECT_EQ(headless.Choice(), "software (headless)");
}

}  // namespace
}  // namespace enginetest
