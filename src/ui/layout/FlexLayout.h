#pragma once
#include "ui/LayoutState.h"

namespace ui {

class Element;

// Flexbox layout of an element tree. Defaults are the toolkit's (see ResolvedStyle.h): column, no wrap,
// shrink 1, stretch, border-box sizes, minimum sizes 0. Only dirty subtrees run again: a clean element
// laid out with the same size keeps its children's rectangles, and measurements are cached per element.
class FlexLayout {
public:
    // Lays out the tree with the root's border box at (0, 0, width, height).
    static void LayoutRoot(Element& root, float width, float height);

    // Border-box size of an element for the given inputs (cached until the element is dirty).
    static Vec2 Measure(Element& e, const MeasureKey& key);
    // Final layout of an element with a definite border-box size; positions its children.
    static void Layout(Element& e, float width, float height, float baseWidth, float baseHeight);
};

}  // namespace ui
