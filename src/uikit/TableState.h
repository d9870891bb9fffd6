#pragma once

namespace ui {
class Element;
class ScrollView;
}

namespace uikit {

// Keeps a table's header cells above its row cells: the header is padded on the right by the width the
// vertical scroller takes from the rows.
class TableState {
public:
    ui::Element* headerRow = nullptr;
    ui::ScrollView* scrollView = nullptr;

    void OnScrollerGeometryChanged();
};

}  // namespace uikit
