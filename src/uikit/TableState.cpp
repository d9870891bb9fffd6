#include "uikit/TableState.h"

#include "ui/InlineStyle.h"
#include "ui/controls/ScrollView.h"

namespace uikit {

void TableState::OnScrollerGeometryChanged() {
    ui::Element& scroller = scrollView->VerticalScroller();
    // a hidden scroller takes no width from the rows
    float width = scroller.IsDisplayedInHierarchy() ? scroller.Layout().width : 0;
    headerRow->Style().SetPaddingRight(ui::Length::Px(width));
}

}  // namespace uikit
