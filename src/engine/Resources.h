#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

// Loads resources by path ("Textures/...", "Sounds/...", "Prelabs/...", "GUI/...", "Data/...") from the assets
// folder, without extension, and caches them. A missing or rejected path reports none, with one warning per
// path; callers that want something to show use the placeholder.
//
// On disk: a texture "X" is X.png; a sheet or atlas "X" is X.png with an index X.json
//   {"pixelsPerUnit":100,"sprites":[{"name":..,"x":..,"y":..,"w":..,"h":..,"pivot":[px,py],"border":[l,t,r,b]}]}
// whose sprites keep their index order; text data is X.json, X.txt or X.bytes.
class Resources {
public:
    explicit Resources(std::filesystem::path root);
    ~Resources();

    const std::filesystem::path& Root() const { return root; }

    // The file for a resource path with one of the extensions (".png", ...); none when absent or rejected.
    std::optional<std::filesystem::path> ResolveFile(std::string_view path, std::initializer_list<const char*> extensions);
    bool Exists(std::string_view path);

    std::shared_ptr<Texture> LoadTexture(std::string_view path);
    // A sprite: the sheet's first sprite, or the whole texture when it has no index.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // Every sprite of a sheet in index order (empty when missing).
    std::vector<std::shared_ptr<Sprite>> LoadAllSprites(std::string_view path);
    // A named sprite of an atlas.
    std::shared_ptr<Sprite> GetAtlasSprite(std::string_view atlasPath, std::string_view spriteName);
    std::optional<std::string> LoadText(std::string_view path);

    // Magenta and black checks: visibly a missing asset.
    std::shared_ptr<Sprite> Placeholder();
    std::shared_ptr<Sprite> LoadSpriteOrPlaceholder(std::string_view path);

    void ClearCache();

private:
    void WarnMissing(std::string_view path);
    const std::vector<std::shared_ptr<Sprite>>* LoadSheet(std::string_view path);

    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, std::vector<std::shared_ptr<Sprite>>, std::less<>> sheets;
    std::map<std::string, std::optional<std::string>, std::less<>> texts;
    std::set<std::string, std::less<>> warned;
    std::shared_ptr<Sprite> placeholder;
};

}  // namespace engine
