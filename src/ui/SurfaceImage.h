#pragma once
#include <map>

#include "ui/ImageSource.h"

namespace ui {

// An image made in memory (generated pictures, tests): owns its surface and makes a texture per renderer.
class SurfaceImage final : public ImageSource {
public:
    // Takes ownership of the surface; the border is the nine-slice border in pixels.
    explicit SurfaceImage(SDL_Surface* surface, Edges border = {});
    ~SurfaceImage() override;
    SurfaceImage(const SurfaceImage&) = delete;
    SurfaceImage& operator=(const SurfaceImage&) = delete;

    Vec2 Size() const override;
    Edges SliceBorder() const override { return border; }
    SDL_FRect Region() const override;
    SDL_Texture* TextureFor(SDL_Renderer* renderer) const override;
    // Drops the texture made for a renderer that is going away.
    void ReleaseRenderer(SDL_Renderer* renderer) const;

private:
    SDL_Surface* surface;
    Edges border;
    mutable std::map<SDL_Renderer*, SDL_Texture*> textures;
};

}  // namespace ui
