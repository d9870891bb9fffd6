#pragma once
#include <string>

#include "ui/ImageSource.h"
#include "ui/Length.h"
#include "ui/Types.h"

namespace ui {

struct TextShadow {
    Vec2 offset{};
    float blurRadius = 0;
    Color color{0, 0, 0, 0};
    bool operator==(const TextShadow&) const = default;
};

// Background image; an empty image means none.
struct Background {
    ImageHandle image;
    Background() = default;
    Background(ImageHandle i) : image(std::move(i)) {}  // NOLINT: an image converts to its background
    static Background None() { return {}; }
    bool operator==(const Background&) const = default;
};

// A font by resource path or name ("Roboto-Medium", "GUI/Fonts/Roboto-Medium SDF", a .ttf path).
struct FontDefinition {
    std::string path;
    bool operator==(const FontDefinition&) const = default;
};

struct Translate {
    Length x{0}, y{0};
    bool operator==(const Translate&) const = default;
};

struct Scale {
    Vec2 value{1, 1};
    bool operator==(const Scale&) const = default;
};

struct TransformOrigin {
    Length x = Length::Percent(50), y = Length::Percent(50);
    bool operator==(const TransformOrigin&) const = default;
};

}  // namespace ui
