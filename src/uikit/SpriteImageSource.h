#pragma once
#include "ui/ImageSource.h"

#include <memory>

namespace engine {
struct Sprite;
}

namespace uikit {

// Lets toolkit images and backgrounds draw an engine sprite (its texture region and nine-slice border).
class SpriteImageSource final : public ui::ImageSource {
public:
    explicit SpriteImageSource(std::shared_ptr<engine::Sprite> sprite);

    // An image handle for the sprite; null for no sprite.
    static ui::ImageHandle For(std::shared_ptr<engine::Sprite> sprite);

    const std::shared_ptr<engine::Sprite>& GetSprite() const { return sprite; }
    ui::Vec2 Size() const override;
    ui::Edges SliceBorder() const override;
    SDL_FRect Region() const override;
    SDL_Texture* TextureFor(SDL_Renderer* renderer) const override;

private:
    std::shared_ptr<engine::Sprite> sprite;
};

}  // namespace uikit
