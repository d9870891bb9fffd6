#include "uikit/SpriteImageSource.h"

#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace uikit {

SpriteImageSource::SpriteImageSource(std::shared_ptr<engine::Sprite> sprite) : sprite(std::move(sprite)) {}

ui::ImageHandle SpriteImageSource::For(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) return nullptr;
    return std::make_shared<SpriteImageSource>(std::move(sprite));
}

ui::Vec2 SpriteImageSource::Size() const {
    return {sprite->rect.width, sprite->rect.height};
}

ui::Edges SpriteImageSource::SliceBorder() const {
    return {sprite->border.left, sprite->border.top, sprite->border.right, sprite->border.bottom};
}

SDL_FRect SpriteImageSource::Region() const {
    return {sprite->rect.x, sprite->rect.y, sprite->rect.width, sprite->rect.height};
}

SDL_Texture* SpriteImageSource::TextureFor(SDL_Renderer* renderer) const {
    return sprite->texture ? sprite->texture->GetSdlTexture(renderer) : nullptr;
}

}  // namespace uikit
