#pragma once
#include <SDL.h>

#include <memory>

#include "ui/Types.h"

namespace ui {

// Something the toolkit can draw as an image: a region of a texture with an optional nine-slice border.
// Textures belong to a renderer, so the source hands one out per renderer; resources own them.
class ImageSource {
public:
    virtual ~ImageSource() = default;
    // Size of the region in pixels (the image's natural size for layout).
    virtual Vec2 Size() const = 0;
    // Nine-slice border in region pixels; all zero for a plain image.
    virtual Edges SliceBorder() const { return {}; }
    // Region inside the texture, in texture pixels.
    virtual SDL_FRect Region() const = 0;
    // Texture for this renderer; null when it cannot be made (then nothing is drawn).
    virtual SDL_Texture* TextureFor(SDL_Renderer* renderer) const = 0;
};

using ImageHandle = std::shared_ptr<const ImageSource>;

}  // namespace ui
