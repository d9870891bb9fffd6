#include "portal/TileGrid.h"

#include "ui/Element.h"
#include "ui/InlineStyle.h"
#include "uikit/UIFactory.h"

namespace portal {

TileGrid::TileGrid(ui::Element* list, int total, Options options) : list(list), total(total), options(options) {
    StartRow();
}

void TileGrid::StartRow() {
    row = std::make_shared<ui::Element>();
    row->Style().SetFlexDirection(ui::FlexDirection::Row);
    if (options.fullWidthRows) row->Style().SetWidth(ui::Length::Percent(100));
}

void TileGrid::Add(std::shared_ptr<ui::Element> tile) {
    if (!row) StartRow();
    row->Add(std::move(tile));
    ++count;
    const int columns = options.columns > 0 ? options.columns : 1;
    if (count % columns == 0) {
        if (list) list->Add(std::move(row));
        if (count < total) StartRow();
    } else if (count == total) {
        uikit::UIFactory::FillGridRow(count, columns, options.cellWidth, row.get());
        if (list) list->Add(std::move(row));
    }
}

void TileGrid::Select(ui::Element* tile, ui::Element* highlight) {
    if (selectedHighlight && selectedHighlight != highlight)
        uikit::UIFactory::SetOpacityShown(selectedHighlight, false);
    selectedTile = tile;
    selectedHighlight = highlight;
    if (highlight) uikit::UIFactory::SetOpacityShown(highlight, true);
}

}  // namespace portal
