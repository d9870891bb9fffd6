#pragma once

namespace ui {

class Element;
class PaintContext;
struct CornerRadii;

// Paints an element tree: background colour and image, border, the element's own content, its custom
// mesh, then its children (clipped when overflow is hidden, to rounded corners too).
class ElementPainter {
public:
    // How much a disabled element and its subtree are faded.
    static constexpr float kDisabledOpacity = 0.5f;

    static void DrawTree(PaintContext& ctx, Element& root);
    static CornerRadii RadiiOf(const Element& e);

private:
    static void DrawElement(PaintContext& ctx, Element& e);
    static void DrawOwn(PaintContext& ctx, Element& e);
    static void DrawChildren(PaintContext& ctx, Element& e);
};

}  // namespace ui
