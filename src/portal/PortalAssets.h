#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Types.h"

namespace engine {
struct Sprite;
}
namespace ui {
class Element;
}

namespace portal {

// Pictures of the hub pages: sprites of the kit's atlases and resources at paths the server names.
class PortalAssets {
public:
    static std::shared_ptr<engine::Sprite> GuiSprite(std::string_view name);
    static std::shared_ptr<engine::Sprite> IconSprite(std::string_view name);
    // A resource at a path built from server text: a path that fails the check loads nothing (one warning
    // without the path); none when missing too.
    static std::shared_ptr<engine::Sprite> LoadServerSprite(const std::string& path);
    // The same, or the empty preview when that gives nothing.
    static std::shared_ptr<engine::Sprite> LoadServerSpriteOrEmpty(const std::string& path);
    // Every sprite of a sheet at a path built from server text, under the same check; none when it fails.
    static std::vector<std::shared_ptr<engine::Sprite>> LoadServerSprites(const std::string& path);
    static std::shared_ptr<engine::Sprite> EmptyPreview();
    // The shops' tiles show their background picture a little see-through.
    static constexpr ui::Color kShopTileTint{1, 1, 1, 0.92156863f};
    // The background picture of a kit tile is its first child.
    static void SetTileBackgroundTint(ui::Element& tile, const ui::Color& tint);
};

}  // namespace portal
