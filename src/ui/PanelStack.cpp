#include "ui/PanelStack.h"

#include <algorithm>

namespace ui {

void PanelStack::Add(std::shared_ptr<Panel> panel) {
    if (!panel || std::find(panels.begin(), panels.end(), panel) != panels.end()) return;
    panels.push_back(std::move(panel));
}

void PanelStack::Remove(const Panel* panel) {
    if (keyboardPanel == panel) keyboardPanel = nullptr;
    std::erase_if(panels, [&](const std::shared_ptr<Panel>& p) { return p.get() == panel; });
}

void PanelStack::SortIfNeeded() {
    std::stable_sort(panels.begin(), panels.end(),
                     [](const auto& a, const auto& b) { return a->SortOrder() < b->SortOrder(); });
}

void PanelStack::SetSize(float width, float height) {
    for (auto& p : panels) p->SetSize(width, height);
}

void PanelStack::Update() {
    SortIfNeeded();
    auto copy = panels;
    for (auto& p : copy) p->Update();
}

void PanelStack::Draw(SDL_Renderer* renderer) {
    SortIfNeeded();
    for (auto& p : panels) p->Draw(renderer);
}

bool PanelStack::HandleEvent(const SDL_Event& event) {
    SortIfNeeded();
    auto copy = panels;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            for (auto it = copy.rbegin(); it != copy.rend(); ++it)
                if ((*it)->FocusedElement()) return (*it)->HandleEvent(event);
            return false;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Every document follows the pointer (hover, capture, release); the topmost one that is hit claims it.
            bool taken = false;
            for (auto it = copy.rbegin(); it != copy.rend(); ++it) taken = (*it)->HandleEvent(event) || taken;
            return taken;
        }
        default:
            for (auto it = copy.rbegin(); it != copy.rend(); ++it)
                if ((*it)->HandleEvent(event)) return true;
            return false;
    }
}

bool PanelStack::IsPointerOverUI(int pointerId) const {
    for (const auto& p : panels)
        if (p->IsDisplayed() && p->IsPointerOver(pointerId)) return true;
    return false;
}

void PanelStack::ClearSelection() {
    for (auto& p : panels) p->ClearFocus();
}

}  // namespace ui
