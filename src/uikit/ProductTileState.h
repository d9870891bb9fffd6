#pragma once

namespace ui {
class Element;
class Label;
}

namespace uikit {

// A cash-store tile: the caption turns gold under the pointer and while focused.
class ProductTileState {
public:
    ui::Element* captionBox = nullptr;
    ui::Element* tile = nullptr;  // the state lives in the tile's callbacks
    ui::Label* caption = nullptr;

    void Register();
    void OnEnter();
    void OnLeave();
    void OnGeometryChanged();
};

}  // namespace uikit
