#pragma once
#include "ui/Element.h"
#include "ui/Painter2D.h"

namespace ui {

// The mesh an element's custom drawing produced, kept until the element asks for a repaint.
struct Element::ContentCache {
    Mesh mesh;
    bool valid = false;
    float width = -1, height = -1;  // content rect size the mesh was made for
};

}  // namespace ui
