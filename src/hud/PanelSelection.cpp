#include "hud/PanelSelection.h"

#include "ui/Panel.h"
#include "ui/UIDocument.h"

namespace hud {

void PanelSelection::ClearSelection() {
    if (auto* document = GetComponent<ui::UIDocument>()) document->GetPanel().ClearFocus();
}

}  // namespace hud
