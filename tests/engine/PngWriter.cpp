#include "PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

namespace enginetest {

bool WritePng(const std::filesystem::path& file, int width, int height, const std::function<Rgba(int, int)>& pixel) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba c = pixel(x, y);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool WriteSolidPng(const std::filesystem::path& file, int size, Rgba color) {
    return WritePng(file, size, size, [color](int, int) { return color; });
}

}  // namespace enginetest
