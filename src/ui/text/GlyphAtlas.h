#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

namespace ui {

class FontFace;

// Rendered glyphs packed into textures, one set per renderer.
class GlyphAtlas {
public:
    struct Entry {
        int page = -1;
        SDL_FRect uv{};  // normalised
        float width = 0, height = 0;
        bool valid = false;
    };

    static GlyphAtlas& For(SDL_Renderer* renderer);
    // Drops every atlas of a renderer (call before destroying it).
    static void ReleaseRenderer(SDL_Renderer* renderer);

    // The glyph, rendering it on first use. Pending pixels are uploaded by Upload().
    const Entry& Get(FontFace* face, char32_t codepoint);
    void Upload();
    SDL_Texture* PageTexture(int page) const {
        return page >= 0 && page < static_cast<int>(pages.size()) ? pages[page].texture : nullptr;
    }

    explicit GlyphAtlas(SDL_Renderer* r) : renderer(r) {}
    ~GlyphAtlas();

private:
    struct Page {
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        bool dirty = false;
    };
    static constexpr int kPageSize = 1024;
    bool Place(int w, int h, int& page, int& x, int& y);

    SDL_Renderer* renderer;
    std::vector<Page> pages;
    std::map<std::pair<FontFace*, char32_t>, Entry> entries;
};

}  // namespace ui
