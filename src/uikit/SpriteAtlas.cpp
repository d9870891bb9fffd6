#include "uikit/SpriteAtlas.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

namespace uikit {

SpriteAtlas::SpriteAtlas(std::string path, std::vector<std::shared_ptr<engine::Sprite>> sprites)
    : path(std::move(path)), sprites(std::move(sprites)) {}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(engine::Resources& resources, std::string_view path) {
    auto sprites = resources.LoadAllSprites(path);
    if (sprites.empty()) return nullptr;
    return std::make_shared<SpriteAtlas>(std::string(path), std::move(sprites));
}

std::shared_ptr<engine::Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& sprite : sprites) {
        if (sprite && sprite->name == name) return sprite;
    }
    if (warnedMissing.emplace(name).second)
        engine::Log::Warning("Sprite \"" + std::string(name) + "\" not in atlas " + path);
    return nullptr;
}

}  // namespace uikit
