#include "engine/Texture.h"

#include <SDL.h>

#include <cstring>
#include <unordered_set>

#include "engine/Log.h"

namespace engine {

namespace {
// Every texture that holds an SDL texture, for ForgetRenderer (main thread only).
std::unordered_set<Texture*>& Holders() {
    static std::unordered_set<Texture*> holders;
    return holders;
}

static_assert(sizeof(Color32) == 4, "a block of pixels is copied as RGBA bytes");

// Beyond what any renderer takes as one texture; bounds what a caller's arithmetic can allocate.
constexpr int kMaxSide = 8192;
}  // namespace

Texture::Texture(SDL_Surface* s, std::string n) : surface(s), name(std::move(n)) {
    if (surface) {
        width = surface->w;
        height = surface->h;
    }
}

Texture::~Texture() {
    if (texture) SDL_DestroyTexture(texture);
    Holders().erase(this);
    if (surface) SDL_FreeSurface(surface);
}

std::shared_ptr<Texture> Texture::Create(int w, int h, std::string name) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        Log::Warning("Texture " + name + ": no texture of " + std::to_string(w) + " x " + std::to_string(h));
        return nullptr;
    }
    // SDL clears a new surface: every pixel starts as transparent black
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Warning("Texture " + name + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(s, std::move(name));
}

SDL_Texture* Texture::GetSdlTexture(SDL_Renderer* renderer) {
    if (!renderer || !surface) return nullptr;
    if (texture && textureOwner == renderer) {
        if (uploaded != revision) Upload();
        return texture;
    }
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTextureFromSurface(renderer, surface);
    textureOwner = renderer;
    uploaded = revision;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        Holders().insert(this);
    }
    return texture;
}

// The texture took its own pixel format from the renderer; the surface's pixels are converted into it.
void Texture::Upload() {
    uploaded = revision;
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0) {
        if (format == surface->format->format) {
            if (SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0) return;
        } else {
            std::vector<Uint8> converted(static_cast<size_t>(width) * height * 4);
            if (SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch, format,
                                  converted.data(), width * 4) == 0 &&
                SDL_UpdateTexture(texture, nullptr, converted.data(), width * 4) == 0)
                return;
        }
    }
    // a texture that takes no updates is made again
    SDL_Renderer* renderer = textureOwner;
    SDL_DestroyTexture(texture);
    texture = nullptr;
    textureOwner = nullptr;
    Holders().erase(this);
    GetSdlTexture(renderer);
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    if (!renderer) return;
    std::erase_if(Holders(), [renderer](Texture* t) {
        if (t->textureOwner != renderer) return false;
        t->texture = nullptr;
        t->textureOwner = nullptr;
        return true;
    });
}

// Pixel access reads and writes 32-bit RGBA; a surface loaded in another format is converted once.
bool Texture::EnsureRgba() {
    if (!surface) return false;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    SDL_FreeSurface(surface);
    surface = rgba;
    return true;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    if (!const_cast<Texture*>(this)->EnsureRgba()) return {};
    const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    const Uint8* p = row + static_cast<size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height || !EnsureRgba()) return;
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    Uint8* p = row + static_cast<size_t>(x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

std::vector<Color32> Texture::GetPixels(int x, int y, int w, int h) const {
    std::vector<Color32> out;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return out;
    out.reserve(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.push_back(GetPixel(x + i, y + j));
    return out;
}

void Texture::SetPixels(int x, int y, int w, int h, std::span<const Color32> pixels) {
    bool inside = w > 0 && h > 0 && x >= 0 && y >= 0 && x <= width - w && y <= height - h;
    if (!inside || pixels.size() != static_cast<size_t>(w) * h) {
        Log::Warning("Texture " + name + ": a block of " + std::to_string(w) + " x " + std::to_string(h) + " at " +
                     std::to_string(x) + ", " + std::to_string(y) + " with " + std::to_string(pixels.size()) +
                     " pixels does not fit; nothing written");
        return;
    }
    if (!EnsureRgba()) return;
    for (int j = 0; j < h; ++j) {
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y + j) * surface->pitch + x * 4;
        std::memcpy(row, pixels.data() + static_cast<size_t>(j) * w, static_cast<size_t>(w) * 4);
    }
}

}  // namespace engine
