#pragma once
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// An image in memory; the GPU (or software) texture is made on first draw with a renderer.
class Texture {
public:
    // Takes ownership of the surface.
    Texture(SDL_Surface* surface, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    SDL_Surface* Surface() const { return surface; }
    SDL_Texture* GetSdlTexture(SDL_Renderer* renderer);
    // Called just before a renderer is destroyed: SDL frees its textures with it, so none may be used or freed again.
    static void ForgetRenderer(SDL_Renderer* renderer);

private:
    SDL_Surface* surface;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    int width = 0, height = 0;
    std::string name;
};

}  // namespace engine
