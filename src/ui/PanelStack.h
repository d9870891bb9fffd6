#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "ui/Panel.h"

namespace ui {

// All documents of the scene, drawn in sort order over the world; input goes to the topmost document
// that has an element under the pointer (or the focused one for keys).
class PanelStack {
public:
    void Add(std::shared_ptr<Panel> panel);
    void Remove(const Panel* panel);
    const std::vector<std::shared_ptr<Panel>>& Panels() const { return panels; }

    void SetSize(float width, float height);
    void Update();
    void Draw(SDL_Renderer* renderer);
    // True when a document took the event (the world should then ignore it).
    bool HandleEvent(const SDL_Event& event);
    // Whether the pointer (-1: the mouse or primary touch) is over an element of any displayed document.
    bool IsPointerOverUI(int pointerId = -1) const;
    // No element focused in any document.
    void ClearSelection();

private:
    void SortIfNeeded();
    std::vector<std::shared_ptr<Panel>> panels;
    Panel* keyboardPanel = nullptr;
};

}  // namespace ui
