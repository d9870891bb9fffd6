#include "portal/PortalAssets.h"

#include "engine/Log.h"
#include "engine/ResourcePath.h"
#include "engine/Resources.h"
#include "ui/controls/Image.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::UIFactory;

namespace {

constexpr const char* kEmptyPreview = "Textures/Previews/pd_empty";

}  // namespace

std::shared_ptr<engine::Sprite> PortalAssets::GuiSprite(std::string_view name) {
    auto atlas = UIFactory::GetGuiAtlas();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

std::shared_ptr<engine::Sprite> PortalAssets::IconSprite(std::string_view name) {
    auto atlas = UIFactory::GetIconsAtlas();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

std::shared_ptr<engine::Sprite> PortalAssets::LoadServerSprite(const std::string& path) {
    engine::Resources* resources = UIFactory::GetResources();
    if (!resources) return nullptr;
    if (!engine::ResourcePath::IsSafe(path)) {
        // the path is the server's text: not for the log
        engine::Log::Warning("A hub picture path from the server was refused");
        return nullptr;
    }
    return resources->LoadSprite(path);
}

std::shared_ptr<engine::Sprite> PortalAssets::LoadServerSpriteOrEmpty(const std::string& path) {
    if (auto sprite = LoadServerSprite(path)) return sprite;
    engine::Resources* resources = UIFactory::GetResources();
    return resources ? resources->LoadSprite(kEmptyPreview) : nullptr;
}

void PortalAssets::SetTileBackgroundTint(ui::Element& tile, const ui::Color& tint) {
    const auto& children = tile.HierarchyChildren();
    if (auto* background = dynamic_cast<ui::Image*>(children.empty() ? nullptr : children.front().get()))
        background->SetTint(tint);
}

}  // namespace portal
