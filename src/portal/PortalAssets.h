#pragma once
#include <memory>
#include <string>
#include <string_view>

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
    // The background picture of a kit tile is its first child.
    static void SetTileBackgroundTint(ui::Element& tile, const ui::Color& tint);
};

}  // namespace portal
