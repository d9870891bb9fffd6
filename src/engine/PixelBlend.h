#pragma once
#include <cstddef>
#include <cstdint>

struct SDL_Surface;

namespace engine {

// Alpha blending of a flat colour straight into the 32-bit pixels of a software frame: per byte lane
// d' = (d * (255 - a) + c * a) / 255, rounded. It works for every 32-bit layout because the colour is given
// as the frame's own four bytes. SDL's software renderer blends a filled rectangle or a texture one pixel at a
// time through its generic paths; these loops run a few pixels per instruction and are several times faster
// over a full screen.
class PixelBlend {
public:
    // The colour's bytes in the frame's layout, alpha lane 255; false for a frame that is not 32 bits a pixel.
    static bool ColourBytes(const SDL_Surface& frame, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                            std::uint8_t out[4]);

    // count pixels at row, one alpha for all.
    static void Fill(std::uint8_t* row, std::size_t count, const std::uint8_t colour[4], std::uint8_t alpha);
    // count pixels at row, each with its own alpha: alphas holds four equal bytes per pixel.
    static void Mask(std::uint8_t* row, const std::uint8_t* alphas, std::size_t count, const std::uint8_t colour[4]);
};

}  // namespace engine
