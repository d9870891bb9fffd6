#pragma once
#include "ui/ResolvedStyle.h"
#include "ui/text/TextLayout.h"

namespace ui {

class PaintContext;

// Draws laid-out text inside a rectangle (own coordinates) with the nine-anchor alignment and a shadow.
class TextPainter {
public:
    struct Options {
        Rect box;
        TextAnchor anchor = TextAnchor::UpperLeft;
        TextShadow shadow;
    };
    static void Draw(PaintContext& ctx, const TextLayoutResult& text, const Options& options);
};

}  // namespace ui
