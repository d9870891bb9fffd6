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
    // Where a line's pen starts and its top lies inside the box, as Draw places it (before any shadow offset).
    static Vec2 LineOrigin(const TextLayoutResult& text, const Options& options, const TextLine& line);
};

}  // namespace ui
