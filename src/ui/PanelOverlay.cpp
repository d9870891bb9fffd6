#include "ui/PanelOverlay.h"

namespace ui {

void PanelOverlay::DrawOverlay(SDL_Renderer* renderer, int width, int height) {
    panel->SetSize(static_cast<float>(width), static_cast<float>(height));
    if (updateOnDraw) panel->Update();
    panel->Draw(renderer);
}

}  // namespace ui
