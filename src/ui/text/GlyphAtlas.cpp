#include "ui/text/GlyphAtlas.h"

#include <SDL_ttf.h>

#include "ui/text/FontLibrary.h"

namespace ui {

namespace {

std::map<SDL_Renderer*, std::unique_ptr<GlyphAtlas>>& Atlases() {
    static std::map<SDL_Renderer*, std::unique_ptr<GlyphAtlas>> atlases;
    return atlases;
}

}  // namespace

GlyphAtlas& GlyphAtlas::For(SDL_Renderer* renderer) {
    auto& all = Atlases();
    auto it = all.find(renderer);
    if (it == all.end()) it = all.emplace(renderer, std::make_unique<GlyphAtlas>(renderer)).first;
    return *it->second;
}

void GlyphAtlas::ReleaseRenderer(SDL_Renderer* renderer) { Atlases().erase(renderer); }

GlyphAtlas::~GlyphAtlas() {
    for (auto& p : pages) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.surface) SDL_FreeSurface(p.surface);
    }
}

bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
    if (w > kPageSize || h > kPageSize) return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        Page& p = pages[i];
        if (p.shelfX + w > kPageSize) {
            p.shelfY += p.shelfHeight + 1;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        if (p.shelfY + h <= kPageSize) {
            page = static_cast<int>(i);
            x = p.shelfX;
            y = p.shelfY;
            p.shelfX += w + 1;
            p.shelfHeight = std::max(p.shelfHeight, h);
            return true;
        }
    }
    if (pages.size() >= 8) return false;  // bound the memory; later glyphs are not drawn
    Page p;
    p.surface = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!p.surface) return false;
    SDL_FillRect(p.surface, nullptr, 0);
    pages.push_back(p);
    return Place(w, h, page, x, y);
}

const GlyphAtlas::Entry& GlyphAtlas::Get(FontFace* face, char32_t cp) {
    auto key = std::make_pair(face, cp);
    auto it = entries.find(key);
    if (it != entries.end()) return it->second;
    Entry e;
    SDL_Surface* g = face ? TTF_RenderGlyph32_Blended(face->Font(), static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (g) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(g);
        int page = 0, x = 0, y = 0;
        if (conv && Place(conv->w, conv->h, page, x, y)) {
            SDL_SetSurfaceBlendMode(conv, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, y, conv->w, conv->h};
            SDL_BlitSurface(conv, nullptr, pages[page].surface, &dst);
            pages[page].dirty = true;
            e.width = static_cast<float>(conv->w);
            e.height = static_cast<float>(conv->h);
            e.uv = {static_cast<float>(x) / kPageSize, static_cast<float>(y) / kPageSize,
                    static_cast<float>(conv->w) / kPageSize, static_cast<float>(conv->h) / kPageSize};
            e.valid = true;
            e.page = page;
        }
        if (conv) SDL_FreeSurface(conv);
    }
    return entries.emplace(key, e).first->second;
}

void GlyphAtlas::Upload() {
    for (auto& p : pages) {
        if (!p.texture) {
            p.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
            if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
            p.dirty = true;
        }
        if (p.dirty && p.texture) {
            SDL_UpdateTexture(p.texture, nullptr, p.surface->pixels, p.surface->pitch);
            p.dirty = false;
        }
    }
}

}  // namespace ui
