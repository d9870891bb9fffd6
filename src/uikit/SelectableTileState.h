#pragma once
#include <functional>

namespace ui {
class Element;
}

namespace uikit {

// The highlight of a grid tile: shown under the pointer and while focused, and kept on the tile the page
// reports as selected.
class SelectableTileState {
public:
    ui::Element* highlight = nullptr;
    std::function<ui::Element*()> getSelected;
    ui::Element* tile = nullptr;  // the state lives in the tile's callbacks
    ui::Element* captionBox = nullptr;

    void Register();
    void OnEnter();
    void OnLeave();
    void OnGeometryChanged();
};

}  // namespace uikit
