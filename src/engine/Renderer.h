#pragma once
#include <string>

#include "engine/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Which renderer draws a window.
enum class RendererBackend {
    Auto,         // accelerated, unless its GL renderer is a software rasterizer: then software
    Accelerated,  // accelerated whatever the GL renderer is; software only when none can be made
    Software,     // SDL's software renderer into the window's own framebuffer
};

struct RendererOptions {
    int width = 1280;
    int height = 720;
    bool headless = false;  // software renderer on a surface: no window, pixels readable, for tests and CI
    bool vsync = false;
    RendererBackend backend = RendererBackend::Auto;
    std::string title = "Tidereach";
};

// The window (or off-screen surface) and SDL's renderer.
class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool Init(const RendererOptions& options);
    bool Ready() const { return renderer != nullptr; }
    bool Headless() const { return headless; }
    SDL_Renderer* Sdl() const { return renderer; }
    SDL_Window* Window() const { return window; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Whether drawing runs on the CPU (headless, or SDL's software renderer on the window).
    bool Software() const { return software; }
    // The frame's pixels while drawing in software (see RenderContext::frame), else none.
    SDL_Surface* SoftwareFrame() const;
    // Why this renderer was chosen, as logged at start ("accelerated (opengl: ...)", "software (...)").
    const std::string& Choice() const { return choice; }
    // Whether a GL renderer string names a software rasterizer (llvmpipe, softpipe, swrast).
    static bool IsSoftwareGl(const std::string& glRenderer);
    // Follows a resized window.
    void RefreshSize();
    void SetVsync(bool on);

    void Clear(Color color);
    void Present();
    // PNG of what was drawn last.
    bool SaveScreenshot(const std::string& file);
    // Reads one pixel of the current frame (0..255 per channel); for tests.
    bool ReadPixel(int x, int y, unsigned char rgba[4]) const;

private:
    SDL_Surface* CaptureSurface() const;
    bool CreateWindowRenderer(const RendererOptions& options);
    SDL_Renderer* CreateSoftware();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* target = nullptr;  // headless frame buffer
    int width = 0, height = 0;
    bool headless = false;
    bool software = false;
    bool ownsVideo = false;
    std::string choice;
};

}  // namespace engine
