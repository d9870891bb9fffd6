#pragma once
// One headless drawing surface for interface tests: the software renderer on an SDL surface, the widget kit's
// atlases and fonts from the generated assets, a render loop, a PNG under the build folder and a pixel probe.
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Resources.h"
#include "ui/Panel.h"
#include "ui/Types.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace testsupport {

class HeadlessPanel {
public:
    // A surface and renderer of the given size; with withKit the kit's resources are the generated assets.
    HeadlessPanel(int width, int height, bool withKit = true);
    ~HeadlessPanel();
    HeadlessPanel(const HeadlessPanel&) = delete;
    HeadlessPanel& operator=(const HeadlessPanel&) = delete;

    bool Ready() const { return renderer != nullptr; }
    SDL_Renderer* Renderer() const { return renderer; }
    engine::Resources& Assets() { return *resources; }
    engine::FakeClock& Clock() { return clock; }

    // Updates the panel (sized by the caller) and draws it over the background, frames times (layout callbacks
    // settle after the first); the panel runs on the fixture's clock, one 16-ms step per frame.
    void Render(ui::Panel& panel, int frames = 2);
    // The same for several documents drawn over each other, in the order given (bottom first).
    void Render(const std::vector<ui::Panel*>& panels, int frames = 2);
    // "<build>/screenshots/<name>.png"; false (and a message) on failure.
    bool SavePng(const std::string& name, std::string* path = nullptr) const;
    ui::Color Pixel(float x, float y) const;

    ui::Color background{0.10f, 0.12f, 0.16f, 1};

    static bool Near(ui::Color a, ui::Color b, float tolerance = 0.07f);
    static ui::Color Hex(int rgb);
    static std::string Show(ui::Color c);

private:
    int width, height;
    std::unique_ptr<engine::Resources> resources;
    engine::FakeClock clock;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// The generated assets folder of the build.
std::string AssetsDir();

}  // namespace testsupport
