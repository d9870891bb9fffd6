#include "engine/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Surface* s, std::string n) : surface(s), name(std::move(n)) {
    if (surface) {
        width = surface->w;
        height = surface->h;
    }
}

Texture::~Texture() {
    if (texture) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
}

SDL_Texture* Texture::GetSdlTexture(SDL_Renderer* renderer) {
    if (!renderer || !surface) return nullptr;
    if (texture && textureOwner == renderer) return texture;
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTextureFromSurface(renderer, surface);
    textureOwner = renderer;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine
