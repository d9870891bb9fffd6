#include "ui/Panel.h"
#include "ui/paint/ElementPainter.h"
#include "ui/paint/PaintContext.h"

namespace ui {

void Panel::Draw(SDL_Renderer* renderer) {
    if (!displayed || !renderer) return;
    UpdateLayout();
    SDL_BlendMode savedMode;
    SDL_GetRenderDrawBlendMode(renderer, &savedMode);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    {
        PaintContext ctx(renderer);
        ElementPainter::DrawTree(ctx, *root);
    }
    SDL_SetRenderDrawBlendMode(renderer, savedMode);
    repaintRequested = false;
}

}  // namespace ui
