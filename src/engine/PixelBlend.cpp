#include "engine/PixelBlend.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

// Four pixels at a time in 16-bit lanes; GCC and Clang turn these into vector instructions on every target.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Wide16 = std::uint16_t __attribute__((vector_size(32)));

inline std::uint8_t BlendLane(std::uint32_t d, std::uint32_t c, std::uint32_t a) {
    std::uint32_t x = d * (255 - a) + c * a + 128;
    return static_cast<std::uint8_t>((x + (x >> 8)) >> 8);  // x / 255, rounded, for x below 65536
}

}  // namespace

bool PixelBlend::ColourBytes(const SDL_Surface& frame, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                             std::uint8_t out[4]) {
    if (!frame.format || frame.format->BytesPerPixel != 4) return false;
    const Uint32 pixel = SDL_MapRGBA(frame.format, r, g, b, 255);
    std::memcpy(out, &pixel, 4);
    return true;
}

void PixelBlend::Fill(std::uint8_t* row, std::size_t count, const std::uint8_t colour[4], std::uint8_t alpha) {
    Wide16 keep, add;
    for (int k = 0; k < 16; ++k) {
        keep[k] = static_cast<std::uint16_t>(255 - alpha);
        add[k] = static_cast<std::uint16_t>(colour[k & 3] * alpha + 128);
    }
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        Bytes16 d;
        std::memcpy(&d, row + 4 * i, 16);
        const Wide16 x = __builtin_convertvector(d, Wide16) * keep + add;
        Bytes16 out = __builtin_convertvector((x + (x >> 8)) >> 8, Bytes16);
        std::memcpy(row + 4 * i, &out, 16);
    }
    for (; i < count; ++i)
        for (int k = 0; k < 4; ++k) row[4 * i + k] = BlendLane(row[4 * i + k], colour[k], alpha);
}

void PixelBlend::Mask(std::uint8_t* row, const std::uint8_t* alphas, std::size_t count, const std::uint8_t colour[4]) {
    Wide16 c, full;
    for (int k = 0; k < 16; ++k) {
        c[k] = colour[k & 3];
        full[k] = 255;
    }
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        Bytes16 d, a;
        std::memcpy(&d, row + 4 * i, 16);
        std::memcpy(&a, alphas + 4 * i, 16);
        const Wide16 wa = __builtin_convertvector(a, Wide16);
        const Wide16 x = __builtin_convertvector(d, Wide16) * (full - wa) + c * wa + 128;
        Bytes16 out = __builtin_convertvector((x + (x >> 8)) >> 8, Bytes16);
        std::memcpy(row + 4 * i, &out, 16);
    }
    for (; i < count; ++i)
        for (int k = 0; k < 4; ++k) row[4 * i + k] = BlendLane(row[4 * i + k], colour[k], alphas[4 * i + k]);
}

}  // namespace engine
