#pragma once
#include <memory>

#include "engine/Sprite.h"
#include "ui/ImageSource.h"

namespace ui {

// An engine sprite (texture region with its nine-slice border) as a toolkit image.
class SpriteImage final : public ImageSource {
public:
    explicit SpriteImage(std::shared_ptr<engine::Sprite> sprite) : sprite(std::move(sprite)) {}
    static ImageHandle Of(std::shared_ptr<engine::Sprite> sprite);
    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite; }

    Vec2 Size() const override;
    Edges SliceBorder() const override;
    SDL_FRect Region() const override;
    SDL_Texture* TextureFor(SDL_Renderer* renderer) const override;

private:
    std::shared_ptr<engine::Sprite> sprite;
};

// A whole engine texture as a toolkit image.
class TextureImage final : public ImageSource {
public:
    explicit TextureImage(std::shared_ptr<engine::Texture> texture) : texture(std::move(texture)) {}
    static ImageHandle Of(std::shared_ptr<engine::Texture> texture);

    Vec2 Size() const override;
    SDL_FRect Region() const override;
    SDL_Texture* TextureFor(SDL_Renderer* renderer) const override;

private:
    std::shared_ptr<engine::Texture> texture;
};

}  // namespace ui
