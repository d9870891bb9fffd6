#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {
struct Sprite;
}
namespace ui {
class Image;
}

namespace hud {

// The pictures of items on the HUD's buttons and slots, looked up by item key in a chain of folders.
class ItemPicture {
public:
    static constexpr const char* kEmptyPath = "Textures/Previews/pd_empty";

    // The picture under the first folder (a path prefix) that holds one for the key, else the empty preview.
    // Item keys come from the server: a key that is not one plain file name loads nothing but the empty preview.
    static std::shared_ptr<engine::Sprite> Find(std::initializer_list<std::string_view> folders, const std::string& key);
    // Shows the sprite fitted into the image; none clears it.
    static void Show(ui::Image& image, std::shared_ptr<engine::Sprite> sprite);

    static void ResetState();

private:
    static bool IsPlainKey(const std::string& key);

    // keyed by the folders and the key: refreshes run many times a second while a cooldown runs
    static inline std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> found;
    static inline std::set<std::string, std::less<>> warnedKeys;
};

}  // namespace hud
