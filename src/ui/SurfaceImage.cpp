#include "ui/SurfaceImage.h"

namespace ui {

SurfaceImage::SurfaceImage(SDL_Surface* s, Edges b) : surface(s), border(b) {}

SurfaceImage::~SurfaceImage() {
    for (auto& [r, t] : textures)
        if (t) SDL_DestroyTexture(t);
    if (surface) SDL_FreeSurface(surface);
}

Vec2 SurfaceImage::Size() const {
    return surface ? Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)} : Vec2{};
}

SDL_FRect SurfaceImage::Region() const {
    Vec2 s = Size();
    return {0, 0, s.x, s.y};
}

SDL_Texture* SurfaceImage::TextureFor(SDL_Renderer* renderer) const {
    if (!surface || !renderer) return nullptr;
    auto it = textures.find(renderer);
    if (it != textures.end()) return it->second;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures[renderer] = t;
    return t;
}

void SurfaceImage::ReleaseRenderer(SDL_Renderer* renderer) const {
    auto it = textures.find(renderer);
    if (it == textures.end()) return;
    if (it->second) SDL_DestroyTexture(it->second);
    textures.erase(it);
}

}  // namespace ui
