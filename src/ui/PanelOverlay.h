#pragma once
#include <memory>

#include "engine/Overlay.h"
#include "ui/Panel.h"

namespace ui {

// Puts a document into the engine's frame: sized to the frame, updated and drawn over the world in its
// sort order, offered input events first. An owner that updates the panel in the frame itself turns the update
// off; the drawing then only lays out what changed since.
class PanelOverlay final : public engine::Overlay {
public:
    explicit PanelOverlay(std::shared_ptr<Panel> panel) : panel(std::move(panel)) {}
    bool updateOnDraw = true;
    Panel& GetPanel() { return *panel; }
    int OverlaySortOrder() const override { return panel->SortOrder(); }
    void DrawOverlay(SDL_Renderer* renderer, int width, int height) override;
    bool HandleEvent(const SDL_Event& e) override { return panel->HandleEvent(e); }

private:
    std::shared_ptr<Panel> panel;
};

}  // namespace ui
