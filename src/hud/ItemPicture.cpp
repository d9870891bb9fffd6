#include "hud/ItemPicture.h"

#include "engine/Log.h"
#include "engine/ResourcePath.h"
#include "engine/Resources.h"
#include "ui/controls/Image.h"
#include "uikit/SpriteImageSource.h"
#include "uikit/UIFactory.h"

namespace hud {

bool ItemPicture::IsPlainKey(const std::string& key) {
    // one segment: a key with a slash would reach into another folder even where the whole path is safe
    return key.find('/') == std::string::npos && engine::ResourcePath::IsSafe(key);
}

std::shared_ptr<engine::Sprite> ItemPicture::Find(std::initializer_list<std::string_view> folders,
                                                  const std::string& key) {
    engine::Resources* resources = uikit::UIFactory::GetResources();
    if (!resources) return nullptr;
    std::string cacheKey;
    for (std::string_view folder : folders) cacheKey.append(folder).push_back('\n');
    cacheKey += key;
    if (auto it = found.find(cacheKey); it != found.end()) return it->second;

    std::shared_ptr<engine::Sprite> sprite;
    if (IsPlainKey(key)) {
        for (std::string_view folder : folders) {
            const std::string path = std::string(folder) + key;
            if (engine::ResourcePath::IsSafe(path) && resources->Exists(path)) sprite = resources->LoadSprite(path);
            if (sprite) break;
        }
    } else if (!key.empty() && warnedKeys.insert(key).second) {
        engine::Log::Warning("Unsafe item key for a picture: " + key);
    }
    if (!sprite) sprite = resources->LoadSprite(kEmptyPath);
    found.emplace(std::move(cacheKey), sprite);
    return sprite;
}

void ItemPicture::Show(ui::Image& image, std::shared_ptr<engine::Sprite> sprite) {
    image.SetScaleMode(ui::ScaleMode::ScaleToFit);
    // the same sprite again keeps the image as it is: no new layout or repaint
    auto* shown = dynamic_cast<const uikit::SpriteImageSource*>(image.GetImage().get());
    if (shown ? shown->GetSprite() == sprite : !sprite) return;
    image.SetImage(uikit::SpriteImageSource::For(std::move(sprite)));
}

void ItemPicture::ResetState() {
    found.clear();
    warnedKeys.clear();
}

}  // namespace hud
