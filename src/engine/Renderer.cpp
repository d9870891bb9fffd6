#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The GL renderer string of an SDL renderer that draws through OpenGL, else empty. Its context is current
// right after it was made.
std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    if (std::string_view(info.name).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Why GL here can only be a software rasterizer, or empty when a GPU may be there. Loading GL to ask it
// costs a software rasterizer's whole code and state (some 60-75 MB that stay mapped), so the plain cases
// are told from the device nodes a GPU driver needs.
std::string SoftwareGlWithoutAsking() {
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE"); forced && *forced && std::string_view(forced) != "0")
        return "LIBGL_ALWAYS_SOFTWARE is set";
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return {};
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0 || entry.path().filename().string().rfind("card", 0) == 0)
            return {};
    return "no GPU device under /dev/dri or /dev/nvidia*";
}

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

}  // namespace

bool Renderer::IsSoftwareGl(const std::string& glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

SDL_Surface* Renderer::SoftwareFrame() const {
    if (!renderer || !software) return nullptr;
    if (headless) return target;
    // SDL's software renderer draws into the window's framebuffer surface
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

// SDL's framebuffer acceleration would put the window's surface on a GL texture again: the software
// renderer then pays for both. Off, the surface is the window system's own shared memory image.
SDL_Renderer* Renderer::CreateSoftware() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool Renderer::CreateWindowRenderer(const RendererOptions& o) {
    std::string noGpu;
#ifdef __linux__
    if (o.backend == RendererBackend::Auto) noGpu = SoftwareGlWithoutAsking();
#endif
    if (o.backend == RendererBackend::Software) {
        renderer = CreateSoftware();
        choice = "software (asked for)";
    } else if (!noGpu.empty()) {
        renderer = CreateSoftware();
        choice = "software (the accelerated renderer would be a software rasterizer: " + noGpu + ")";
    } else {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer = SDL_CreateRenderer(window, -1, flags);
        if (!renderer) {
            choice = std::string("software (no accelerated renderer: ") + SDL_GetError() + ")";
            renderer = CreateSoftware();
        } else {
            std::string gl = GlRendererOf(renderer);
            std::string name = NameOf(renderer) + (gl.empty() ? "" : ": " + gl);
            if (o.backend == RendererBackend::Auto && IsSoftwareGl(gl)) {
                // a GL rasterizer on the CPU costs more time and memory than drawing in software directly
                SDL_DestroyRenderer(renderer);
                renderer = CreateSoftware();
                choice = "software (the accelerated renderer is a software rasterizer: " + name + ")";
            } else {
                choice = "accelerated (" + name + ")";
            }
        }
    }
    if (!renderer) return false;
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return true;
}

Renderer::~Renderer() {
    if (renderer) {
        // textures outlive the renderer in caches and sprites; SDL frees theirs now
        Texture::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
    }
    if (target) SDL_FreeSurface(target);
    if (window) SDL_DestroyWindow(window);
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Renderer::Init(const RendererOptions& o) {
    width = o.width;
    height = o.height;
    headless = o.headless;
    if (headless) {
        // the software renderer's fast blending and stretching paths work on ARGB8888
        target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!target) {
            Log::Error(std::string("Cannot create the frame surface: ") + SDL_GetError());
            return false;
        }
        renderer = SDL_CreateSoftwareRenderer(target);
        software = true;
        choice = "software (headless)";
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("Cannot start video: ") + SDL_GetError());
            return false;
        }
        ownsVideo = true;
        window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
            return false;
        }
        CreateWindowRenderer(o);
    }
    if (!renderer) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    RefreshSize();
    return true;
}

void Renderer::RefreshSize() {
    if (renderer && !headless) SDL_GetRendererOutputSize(renderer, &width, &height);
}

void Renderer::SetVsync(bool on) {
#if SDL_VERSION_ATLEAST(2, 0, 18)
    if (renderer && !headless) SDL_RenderSetVSync(renderer, on ? 1 : 0);
#else
    (void)on;
#endif
}

void Renderer::Clear(Color c) {
    if (!renderer) return;
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(Clamp01(c.r) * 255), static_cast<Uint8>(Clamp01(c.g) * 255),
                           static_cast<Uint8>(Clamp01(c.b) * 255), static_cast<Uint8>(Clamp01(c.a) * 255));
    SDL_RenderClear(renderer);
}

void Renderer::Present() {
    if (renderer) SDL_RenderPresent(renderer);
}

SDL_Surface* Renderer::CaptureSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (headless) {
        SDL_BlitSurface(target, nullptr, s, nullptr);
    } else if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool Renderer::SaveScreenshot(const std::string& file) {
    if (!renderer) return false;
    SDL_Surface* s = CaptureSurface();
    if (!s) return false;
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) Log::Error("Cannot save screenshot " + file + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

bool Renderer::ReadPixel(int x, int y, unsigned char rgba[4]) const {
    if (!renderer || x < 0 || y < 0 || x >= width || y >= height) return false;
    SDL_Rect r{x, y, 1, 1};
    Uint32 px = 0;
    if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, &px, 4) != 0) return false;
    auto* b = reinterpret_cast<unsigned char*>(&px);
    for (int i = 0; i < 4; ++i) rgba[i] = b[i];
    return true;
}

}  // namespace engine
