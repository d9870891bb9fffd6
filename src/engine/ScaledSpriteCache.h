#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Sprite;

// Sprites resampled once to the pixel size they are drawn at, for the software renderer: its scaled copy
// with blending runs a slow generic loop per pixel, while an unscaled blended copy takes the fast path.
// Entries live until the cache is full or their texture is gone.
class ScaledSpriteCache {
public:
    // Whether the renderer draws in software (only then is the cache worth its memory).
    static bool Wanted(SDL_Renderer* renderer);
    // A texture of the sprite's region at w x h pixels; none when the size is out of range or on failure.
    static SDL_Texture* Get(SDL_Renderer* renderer, const Sprite& sprite, int w, int h);
    static void Clear();
};

}  // namespace engine
