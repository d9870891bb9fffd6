#pragma once
#include "engine/Component.h"
#include "world/SessionViews.h"

namespace hud {

// The interface's current selection as the session clears it: the focus of every document.
class PanelSelection : public engine::Component, public world::SelectionView {
public:
    void ClearSelection() override;
};

}  // namespace hud
