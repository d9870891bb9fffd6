#include "ui/SpriteImage.h"

#include "engine/Texture.h"

namespace ui {

ImageHandle SpriteImage::Of(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) return nullptr;
    return std::make_shared<SpriteImage>(std::move(sprite));
}

Vec2 SpriteImage::Size() const { return {sprite->rect.width, sprite->rect.height}; }

Edges SpriteImage::SliceBorder() const {
    const auto& b = sprite->border;
    return {b.left, b.top, b.right, b.bottom};
}

SDL_FRect SpriteImage::Region() const {
    return {sprite->rect.x, sprite->rect.y, sprite->rect.width, sprite->rect.height};
}

SDL_Texture* SpriteImage::TextureFor(SDL_Renderer* renderer) const {
    return sprite->texture ? sprite->texture->GetSdlTexture(renderer) : nullptr;
}

ImageHandle TextureImage::Of(std::shared_ptr<engine::Texture> texture) {
    if (!texture) return nullptr;
    return std::make_shared<TextureImage>(std::move(texture));
}

Vec2 TextureImage::Size() const {
    return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

SDL_FRect TextureImage::Region() const {
    return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

SDL_Texture* TextureImage::TextureFor(SDL_Renderer* renderer) const { return texture->GetSdlTexture(renderer); }

}  // namespace ui
