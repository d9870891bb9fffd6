#include "hud/PanelSelection.h"

#include "ui/Panel.h"

namespace hud {

// The interface is several documents (the HUD, the login screen, the dialogs): none keeps a focused element.
void PanelSelection::ClearSelection() { ui::Panel::ClearSelectionInAllPanels(); }

}  // namespace hud
