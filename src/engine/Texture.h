#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// One pixel, 8 bits per channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// An image in memory; the GPU (or software) texture is made on first draw with a renderer. Its pixels can be
// read and written (x to the right and y down from the top-left corner, as sprite rectangles count them);
// Apply sends the written pixels to the renderer at the next draw.
class Texture {
public:
    // Takes ownership of the surface.
    Texture(SDL_Surface* surface, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A texture made at run time: RGBA, 8 bits per channel, no mipmaps, every pixel transparent black. Null
    // (and a warning) for a size that is not positive or too large.
    static std::shared_ptr<Texture> Create(int width, int height, std::string name);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    SDL_Surface* Surface() const { return surface; }
    SDL_Texture* GetSdlTexture(SDL_Renderer* renderer);
    // Called just before a renderer is destroyed: SDL frees its textures with it, so none may be used or freed again.
    static void ForgetRenderer(SDL_Renderer* renderer);

    // Transparent black outside the texture.
    Color32 GetPixel(int x, int y) const;
    // Outside the texture nothing is written.
    void SetPixel(int x, int y, Color32 color);
    // A block of w by h pixels, row by row from its top; the part outside the texture reads as transparent black.
    std::vector<Color32> GetPixels(int x, int y, int w, int h) const;
    // Writes a block given as GetPixels returns one; a block that does not lie wholly inside the texture, or a
    // list of the wrong size, writes nothing and is logged.
    void SetPixels(int x, int y, int w, int h, std::span<const Color32> pixels);
    // The written pixels reach the screen at the next draw.
    void Apply() { ++revision; }

private:
    bool EnsureRgba();
    void Upload();

    SDL_Surface* surface;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    int width = 0, height = 0;
    std::string name;
    unsigned revision = 0, uploaded = 0;
};

}  // namespace engine
