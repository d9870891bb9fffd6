#include "engine/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/ResourcePath.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

float Num(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return (it != j.end() && it->is_number()) ? it->get<float>() : def;
}
}  // namespace

Resources::Resources(fs::path r) : root(std::move(r)) {}
Resources::~Resources() = default;

void Resources::WarnMissing(std::string_view path) {
    if (warned.insert(std::string(path)).second) Log::Warning("Resource not found: " + std::string(path));
}

std::optional<fs::path> Resources::ResolveFile(std::string_view path, std::initializer_list<const char*> extensions) {
    if (!ResourcePath::IsSafe(path)) return std::nullopt;
    std::error_code ec;
    for (const char* ext : extensions) {
        fs::path p = root / (std::string(path) + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    return ResolveFile(path, {".png", ".json", ".txt", ".bytes", ".wav", ".ogg", ".ttf"}).has_value();
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
    if (auto it = textures.find(path); it != textures.end()) return it->second;
    std::shared_ptr<Texture> tex;
    if (auto file = ResolveFile(path, {".png"})) {
        if (SDL_Surface* loaded = IMG_Load(file->c_str())) {
            // one pixel format for everything keeps blending and screenshots predictable
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            if (rgba) tex = std::make_shared<Texture>(rgba, std::string(path));
        } else {
            Log::Warning("Resource unreadable: " + std::string(path) + " (" + IMG_GetError() + ")");
            warned.insert(std::string(path));
        }
    }
    if (!tex) WarnMissing(path);
    textures.emplace(std::string(path), tex);
    return tex;
}

const std::vector<std::shared_ptr<Sprite>>* Resources::LoadSheet(std::string_view path) {
    if (auto it = sheets.find(path); it != sheets.end()) return &it->second;
    std::vector<std::shared_ptr<Sprite>> sprites;
    auto tex = LoadTexture(path);
    if (tex) {
        auto index = ResolveFile(path, {".json"});
        std::optional<std::string> text = index ? ReadFile(*index) : std::nullopt;
        bool indexed = false;
        if (text) {
            try {
                auto doc = nlohmann::json::parse(*text);
                float ppu = Num(doc, "pixelsPerUnit", 100.0f);
                for (auto& s : doc.at("sprites")) {
                    auto sp = std::make_shared<Sprite>();
                    sp->name = s.value("name", std::string());
                    sp->texture = tex;
                    sp->rect = {Num(s, "x", 0), Num(s, "y", 0), Num(s, "w", 0), Num(s, "h", 0)};
                    // a region outside the texture is clipped to it rather than read out of range
                    sp->rect.x = Clamp(sp->rect.x, 0, static_cast<float>(tex->Width()));
                    sp->rect.y = Clamp(sp->rect.y, 0, static_cast<float>(tex->Height()));
                    sp->rect.width = Clamp(sp->rect.width, 0, tex->Width() - sp->rect.x);
                    sp->rect.height = Clamp(sp->rect.height, 0, tex->Height() - sp->rect.y);
                    sp->pixelsPerUnit = Num(s, "pixelsPerUnit", ppu);
                    if (auto p = s.find("pivot"); p != s.end() && p->is_array() && p->size() == 2)
                        sp->pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
                    if (auto b = s.find("border"); b != s.end() && b->is_array() && b->size() == 4)
                        sp->border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
                    sprites.push_back(std::move(sp));
                }
                indexed = true;
            } catch (const std::exception& e) {
                Log::Warning("Sprite index unreadable: " + std::string(path) + " (" + e.what() + ")");
                sprites.clear();
            }
        }
        if (!indexed) {
            auto sp = std::make_shared<Sprite>();
            auto slash = path.find_last_of('/');
            sp->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
            sp->texture = tex;
            sp->rect = {0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())};
            sprites.push_back(std::move(sp));
        }
    }
    return &sheets.emplace(std::string(path), std::move(sprites)).first->second;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    auto* sheet = LoadSheet(path);
    return sheet->empty() ? nullptr : sheet->front();
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(std::string_view path) { return *LoadSheet(path); }

std::shared_ptr<Sprite> Resources::GetAtlasSprite(std::string_view atlasPath, std::string_view spriteName) {
    for (auto& s : *LoadSheet(atlasPath))
        if (s->name == spriteName) return s;
    std::string key = std::string(atlasPath) + "#" + std::string(spriteName);
    if (warned.insert(key).second) Log::Warning("Sprite not found: " + key);
    return nullptr;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (auto it = texts.find(path); it != texts.end()) return it->second;
    std::optional<std::string> text;
    if (auto file = ResolveFile(path, {".json", ".txt", ".bytes"})) text = ReadFile(*file);
    if (!text) WarnMissing(path);
    texts.emplace(std::string(path), text);
    return text;
}

std::shared_ptr<Sprite> Resources::Placeholder() {
    if (placeholder) return placeholder;
    const int n = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            Uint32 c = magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = c;
        }
    placeholder = std::make_shared<Sprite>();
    placeholder->name = "placeholder";
    placeholder->texture = std::make_shared<Texture>(s, "placeholder");
    placeholder->rect = {0, 0, static_cast<float>(n), static_cast<float>(n)};
    placeholder->pixelsPerUnit = 32;
    return placeholder;
}

std::shared_ptr<Sprite> Resources::LoadSpriteOrPlaceholder(std::string_view path) {
    auto s = LoadSprite(path);
    return s ? s : Placeholder();
}

void Resources::ClearCache() {
    textures.clear();
    sheets.clear();
    texts.clear();
}

}  // namespace engine
