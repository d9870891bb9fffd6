// Pictures made at run time: the radial fill and a runtime texture shown as an image, drawn headless.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/Texture.h"
#include "support/HeadlessPanel.h"
#include "ui/Panel.h"
#include "ui/SpriteImage.h"
#include "ui/controls/RadialFillImage.h"

namespace ui {
namespace {

using testsupport::HeadlessPanel;

const Color kRed{1, 0, 0, 1};

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(view.Ready()) << SDL_GetError();
        panel.SetSize(160, 120);
        panel.Root().Style().SetPadding(10);
    }
    bool Shows(Vec2 p, Color c) const { return HeadlessPanel::Near(view.Pixel(p.x, p.y), c); }

    HeadlessPanel view{160, 120, false};
    Panel panel;
};

// One quadrant's probe point of a 100 x 100 disc at (10, 10): upper right, lower right, lower left, upper left.
const Vec2 kQuadrants[4] = {{85, 35}, {85, 85}, {35, 85}, {35, 35}};

TEST_F(PictureTest, TheRadialFillShowsTheShareItsRadiusGives) {
    auto fill = std::make_shared<RadialFillImage>();
    fill->Style().SetSize(100, 100);
    fill->SetTint(kRed);
    panel.Root().Add(fill);
    struct Case {
        float radius;
        bool shown[4];  // by quadrant, clockwise from 12 o'clock
    };
    const Case cases[] = {
        {0.5f, {true, true, true, true}},     // the whole disc
        {0.375f, {false, true, true, true}},  // three quarters, ending at 12 o'clock
        {0.25f, {false, false, true, true}},
        {0.125f, {false, false, false, true}},
        {0.0f, {false, false, false, false}},
        {2.0f, {true, true, true, true}},  // clamped
        {-1.0f, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        fill->GetMaterial().SetFloat(RadialFillImage::kRadius, c.radius);
        view.Render(panel);
        for (int q = 0; q < 4; ++q) {
            SCOPED_TRACE(q);
            EXPECT_EQ(Shows(kQuadrants[q], kRed), c.shown[q]) << HeadlessPanel::Show(view.Pixel(kQuadrants[q].x, kQuadrants[q].y));
        }
        EXPECT_FALSE(Shows({12, 12}, kRed)) << "the corner is outside the disc";
    }
}

// The world map's picture: pieces written into a texture after it was first shown, then the texture goes with
// the image that showed it.
TEST_F(PictureTest, ARuntimeTextureShowsItsLatestPixelsAndGoesWithItsImage) {
    std::weak_ptr<engine::Texture> weak;
    {
        auto texture = engine::Texture::Create(2, 1, "pieces");
        weak = texture;
        auto image = std::make_shared<Image>();
        image->SetImage(TextureImage::Of(texture));
        image->SetScaleMode(ScaleMode::StretchToFill);
        image->Style().SetSize(100, 50);
        panel.Root().Add(image);
        view.Render(panel);
        EXPECT_TRUE(Shows({35, 35}, view.background)) << "transparent at first";

        const engine::Color32 pieces[] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
        texture->SetPixels(0, 0, 2, 1, pieces);
        texture->Apply();
        view.Render(panel);
        EXPECT_TRUE(Shows({35, 35}, kRed));
        EXPECT_TRUE(Shows({85, 35}, Color{0, 0, 1, 1}));
        texture->SetPixel(1, 0, {0, 255, 0, 255});
        texture->Apply();
        view.Render(panel);
        EXPECT_TRUE(Shows({85, 35}, Color{0, 1, 0, 1})) << HeadlessPanel::Show(view.Pixel(85, 35));
        panel.Root().Remove(image.get());
    }
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace ui
