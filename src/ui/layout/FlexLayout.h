#pragma once
#include <cmath>

#include "ui/LayoutState.h"

namespace ui {

class Element;

// Flexbox layout of an element tree. Defaults are the toolkit's (see ResolvedStyle.h): column, no wrap,
// shrink 1, stretch, border-box sizes, minimum sizes 0. Only dirty subtrees run again: a clean element
// laid out with the same inputs keeps its children's rectangles, and measurements are cached per element.
class FlexLayout {
public:
    // Lays out the tree with the root's border box at (0, 0, width, height).
    static void LayoutRoot(Element& root, float width, float height);

    // What a container gives a child for its final layout.
    struct LayoutInput {
        float width = 0, height = 0;  // border box
        bool heightDefinite = true;   // percentages of the child's children resolve against its height
        float baseWidth = 0, baseHeight = 0;  // containing block, for the child's percentage paddings
    };
    // Final layout of an element with a definite border-box size; positions its children.
    static void Layout(Element& e, const LayoutInput& in);

    // Min-content and max-content widths of the element's content box (cached until it is dirty). A wrapping
    // column breaks its lines at the content-box height its container gives, when it gives one.
    static ContentWidths MeasureContentWidths(Element& e, float innerHeight = NAN);
    // Border-box height that the element's content takes at a border-box width (cached until it is dirty).
    static float MeasureHeight(Element& e, const MeasureKey& key);
};

}  // namespace ui
