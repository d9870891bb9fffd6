#include "support/HeadlessPanel.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/Texture.h"
#include "ui/text/FontLibrary.h"
#include "ui/text/GlyphAtlas.h"
#include "uikit/UIFactory.h"

namespace testsupport {

std::string AssetsDir() {
    if (const char* env = std::getenv("TDR_ASSETS")) return env;
    return std::string(TDR_BINARY_DIR) + "/assets";
}

HeadlessPanel::HeadlessPanel(int w, int h, bool withKit)
    : width(w), height(h), resources(std::make_unique<engine::Resources>(AssetsDir())) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (withKit) {
        uikit::UIFactory::SetResources(resources.get());
        ui::FontLibrary::UseResources(resources.get());
    }
}

HeadlessPanel::~HeadlessPanel() {
    if (renderer) {
        ui::GlyphAtlas::ReleaseRenderer(renderer);
        engine::Texture::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
    if (uikit::UIFactory::GetResources() == resources.get()) uikit::UIFactory::SetResources(nullptr);
}

void HeadlessPanel::Render(ui::Panel& panel, int frames) { Render(std::vector<ui::Panel*>{&panel}, frames); }

void HeadlessPanel::Render(const std::vector<ui::Panel*>& panels, int frames) {
    if (!renderer) return;
    for (ui::Panel* panel : panels) panel->SetClock(&clock);
    for (int i = 0; i < frames; ++i) {
        clock.Advance(0.016);
        for (ui::Panel* panel : panels) panel->Update();
        auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
        SDL_SetRenderDrawColor(renderer, channel(background.r), channel(background.g), channel(background.b), 255);
        SDL_RenderClear(renderer);
        for (ui::Panel* panel : panels) panel->Draw(renderer);
        SDL_RenderFlush(renderer);
    }
}

bool HeadlessPanel::SavePng(const std::string& name, std::string* path) const {
    if (!surface) return false;
    const std::string dir = std::string(TDR_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/" + name + ".png";
    if (path) *path = file;
    return IMG_SavePNG(surface, file.c_str()) == 0;
}

ui::Color HeadlessPanel::Pixel(float x, float y) const {
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    if (!surface || px < 0 || py < 0 || px >= width || py >= height) return {0, 0, 0, 0};
    Uint32 value = static_cast<Uint32*>(surface->pixels)[py * (surface->pitch / 4) + px];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool HeadlessPanel::Near(ui::Color a, ui::Color b, float tolerance) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

ui::Color HeadlessPanel::Hex(int rgb) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

std::string HeadlessPanel::Show(ui::Color c) {
    return std::to_string(int(c.r * 255)) + "," + std::to_string(int(c.g * 255)) + "," + std::to_string(int(c.b * 255));
}

}  // namespace testsupport
