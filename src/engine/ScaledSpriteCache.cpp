#include "engine/ScaledSpriteCache.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <tuple>

#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

namespace {

constexpr int kMaxSide = 1024;
constexpr std::size_t kMaxEntries = 2048;

struct Key {
    std::weak_ptr<Texture> texture;
    int x, y, sw, sh, w, h;
    bool operator<(const Key& o) const {
        std::owner_less<std::weak_ptr<Texture>> less;
        if (less(texture, o.texture)) return true;
        if (less(o.texture, texture)) return false;
        return std::tie(x, y, sw, sh, w, h) < std::tie(o.x, o.y, o.sw, o.sh, o.w, o.h);
    }
};

// Each resampled image is a Texture, so the renderer's end frees its SDL texture the same way as every other.
std::map<Key, std::unique_ptr<Texture>>& Entries() {
    static std::map<Key, std::unique_ptr<Texture>> entries;
    return entries;
}

}  // namespace

bool ScaledSpriteCache::Wanted(SDL_Renderer* renderer) {
    static SDL_Renderer* last = nullptr;
    static bool software = false;
    if (renderer != last) {
        last = renderer;
        SDL_RendererInfo info{};
        software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    return software;
}

SDL_Texture* ScaledSpriteCache::Get(SDL_Renderer* renderer, const Sprite& sprite, int w, int h) {
    if (!renderer || !sprite.texture || !sprite.texture->Surface() || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return nullptr;
    SDL_Rect src{static_cast<int>(sprite.rect.x), static_cast<int>(sprite.rect.y), static_cast<int>(sprite.rect.width),
                 static_cast<int>(sprite.rect.height)};
    if (src.w <= 0 || src.h <= 0) return nullptr;
    auto& entries = Entries();
    Key key{sprite.texture, src.x, src.y, src.w, src.h, w, h};
    if (auto it = entries.find(key); it != entries.end()) return it->second->GetSdlTexture(renderer);
    if (entries.size() >= kMaxEntries) Clear();  // a zoom sweep leaves many stale sizes: start afresh
    SDL_Surface* from = sprite.texture->Surface();
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, from->format->format);
    if (!scaled) return nullptr;
    int ok = from->format->BytesPerPixel == 4 ? SDL_SoftStretchLinear(from, &src, scaled, nullptr) : -1;
    if (ok != 0) {
        SDL_BlendMode mode;
        SDL_GetSurfaceBlendMode(from, &mode);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        ok = SDL_BlitScaled(from, &src, scaled, nullptr);
        SDL_SetSurfaceBlendMode(from, mode);
    }
    if (ok != 0) {
        SDL_FreeSurface(scaled);
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(scaled, sprite.name + " (resampled)");
    SDL_Texture* tex = texture->GetSdlTexture(renderer);
    entries.emplace(std::move(key), std::move(texture));
    return tex;
}

void ScaledSpriteCache::Clear() { Entries().clear(); }

}  // namespace engine
