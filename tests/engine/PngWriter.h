#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>

namespace enginetest {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Writes a PNG whose pixels the function gives (x right, y down), creating the folders.
bool WritePng(const std::filesystem::path& file, int width, int height, const std::function<Rgba(int, int)>& pixel);
// A square of one colour.
bool WriteSolidPng(const std::filesystem::path& file, int size, Rgba color);

}  // namespace enginetest
