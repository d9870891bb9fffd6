#pragma once

namespace ui {
class Element;
}

namespace hud {

// The elements the map rulers find by name: the column ruler along the top edge ("map_scroll_x", spanning the
// screen's width from its left edge), the row ruler along the left edge ("map_scroll_y", spanning its height
// from its bottom edge) and the eight arrow buttons at the edges and corners.
class MapScrollDocument {
public:
    static constexpr const char* kAtlasPath = "GUI/map_scroll_atlas";
    static void Build(ui::Element& root);
};

}  // namespace hud
