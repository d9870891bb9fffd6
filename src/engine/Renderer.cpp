#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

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
        Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer = SDL_CreateRenderer(window, -1, flags);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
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
