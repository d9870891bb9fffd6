#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
struct Sprite;
}  // namespace engine

namespace uikit {

// The sprites of one atlas resource, found by name.
class SpriteAtlas {
public:
    SpriteAtlas(std::string path, std::vector<std::shared_ptr<engine::Sprite>> sprites);

    // The atlas at a resource path; null when it is missing or holds no sprite.
    static std::shared_ptr<SpriteAtlas> Load(engine::Resources& resources, std::string_view path);

    const std::string& Path() const { return path; }
    size_t SpriteCount() const { return sprites.size(); }
    // The first sprite of that name; null (with a warning) when the atlas has none.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) const;

private:
    std::string path;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    // Names already reported missing: a unit that asks every frame warns once.
    mutable std::set<std::string, std::less<>> warnedMissing;
};

}  // namespace uikit
