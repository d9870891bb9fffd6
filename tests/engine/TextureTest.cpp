#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Texture.h"
#include "support/LogCapture.h"

namespace {

using engine::Color32;
using engine::Texture;

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{};

TEST(TextureTest, ARuntimeTextureStartsClearAndKeepsWhatIsWritten) {
    auto t = Texture::Create(8, 4, "pieces");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 8);
    EXPECT_EQ(t->Height(), 4);
    for (Color32 p : t->GetPixels(0, 0, 8, 4)) EXPECT_EQ(p, kClear);

    t->SetPixel(7, 3, kRed);
    t->SetPixel(8, 0, kRed);   // outside: ignored
    t->SetPixel(-1, 0, kRed);  // outside: ignored
    EXPECT_EQ(t->GetPixel(7, 3), kRed);
    EXPECT_EQ(t->GetPixel(8, 0), kClear);

    // a 2 x 2 block, top row first, copied from one place to another
    const Color32 block[] = {kRed, kBlue, kBlue, kRed};
    t->SetPixels(2, 1, 2, 2, block);
    EXPECT_EQ(t->GetPixel(2, 1), kRed);
    EXPECT_EQ(t->GetPixel(3, 1), kBlue);
    EXPECT_EQ(t->GetPixel(2, 2), kBlue);
    t->SetPixels(5, 0, 2, 2, t->GetPixels(2, 1, 2, 2));
    EXPECT_EQ(t->GetPixels(5, 0, 2, 2), t->GetPixels(2, 1, 2, 2));
}

TEST(TextureTest, BadSizesAndBlocksThatDoNotFitWriteNothing) {
    testsupport::LogCapture logs;
    EXPECT_EQ(Texture::Create(0, 4, "empty"), nullptr);
    EXPECT_EQ(Texture::Create(100000, 4, "huge"), nullptr);
    auto t = Texture::Create(4, 4, "small");
    const Color32 four[] = {kRed, kRed, kRed, kRed};
    t->SetPixels(3, 3, 2, 2, four);  // hangs over the corner
    t->SetPixels(0, 0, 3, 2, four);  // too few pixels
    for (Color32 p : t->GetPixels(0, 0, 4, 4)) EXPECT_EQ(p, kClear);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 4);
}

// What the renderer shows follows the pixels after Apply, not only at the first draw.
TEST(TextureTest, AppliedPixelsReachTheRendererAgainAndAgain) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    std::shared_ptr<Texture> texture;
    auto shown = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture->GetSdlTexture(renderer), nullptr, nullptr);
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint8*>(target->pixels);
        return Color32{p[0], p[1], p[2], p[3]};
    };
    texture = Texture::Create(1, 1, "swatch");
    texture->SetPixel(0, 0, kRed);
    EXPECT_EQ(shown(), kRed);
    texture->SetPixel(0, 0, kBlue);
    EXPECT_EQ(shown(), kRed) << "written but not applied yet";
    texture->Apply();
    EXPECT_EQ(shown(), kBlue);
    texture->SetPixel(0, 0, Color32{0, 255, 0, 255});
    texture->Apply();
    EXPECT_EQ(shown(), (Color32{0, 255, 0, 255}));
    Texture::ForgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
