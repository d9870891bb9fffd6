#include "engine/Texture.h"

#include <SDL.h>

#include <unordered_set>

namespace engine {

namespace {
// Every texture that holds an SDL texture, for ForgetRenderer (main thread only).
std::unordered_set<Texture*>& Holders() {
    static std::unordered_set<Texture*> holders;
    return holders;
}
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

SDL_Texture* Texture::GetSdlTexture(SDL_Renderer* renderer) {
    if (!renderer || !surface) return nullptr;
    if (texture && textureOwner == renderer) return texture;
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTextureFromSurface(renderer, surface);
    textureOwner = renderer;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        Holders().insert(this);
    }
    return texture;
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

}  // namespace engine
