#include "ui/EventSystem.h"

#include "ui/Panel.h"
#include "ui/PanelStack.h"

namespace ui {

bool EventSystem::IsPointerOverUI(int pointerId) const {
    return panels ? panels->IsPointerOverUI(pointerId) : Panel::IsPointerOverAnyPanel(pointerId);
}

void EventSystem::OnEnable() { current = this; }

void EventSystem::OnDisable() {
    if (current.Get() == this) current.Reset();
}

}  // namespace ui
