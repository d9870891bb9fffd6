#pragma once
#include <functional>
#include <memory>

#include "ui/Length.h"

namespace ui {
class Element;
}

namespace portal {

// The rows of a hub page's tile grid and its one selected tile. Tiles join the row being filled; a full row
// goes into the list, and the last, short row is padded with hidden cells so its tiles keep their width.
// The elements belong to the list; the grid only points at them (the tiles' callbacks own the grid's view).
class TileGrid {
public:
    struct Options {
        int columns = 3;
        ui::Length cellWidth = ui::Length::Percent(100.0f / 3.0f);
        bool fullWidthRows = false;
    };

    TileGrid(ui::Element* list, int total, Options options);

    // Adds a tile to the row being filled; counts it.
    void Add(std::shared_ptr<ui::Element> tile);
    int Count() const { return count; }

    // Hides the highlight of the tile selected before (when it is another), selects this one and shows its
    // highlight.
    void Select(ui::Element* tile, ui::Element* highlight);
    ui::Element* Selected() const { return selectedTile; }
    ui::Element* SelectedHighlight() const { return selectedHighlight; }

private:
    void StartRow();

    ui::Element* list;
    int total;
    Options options;
    int count = 0;
    std::shared_ptr<ui::Element> row;  // until it joins the list
    ui::Element* selectedTile = nullptr;
    ui::Element* selectedHighlight = nullptr;
};

}  // namespace portal
