#pragma once
#include <cmath>
#include <vector>

#include "ui/ResolvedStyle.h"
#include "ui/text/RichText.h"

namespace ui {

class FontFace;

struct PlacedGlyph {
    char32_t codepoint;
    float x;        // pen position in the line
    float advance;
    FontFace* face;
    Color color;
    bool underline;
    int index = 0;  // position in the shown text (the spans' characters one after another)
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    int start = 0, end = 0;  // the line's characters in the shown text, without the break that ends it
    float width = 0;   // without trailing spaces
    float ascent = 0;  // largest ascent of its glyphs
    float height = 0;  // line advance
    float y = 0;       // top, from the first line's top
    LineAlign align = LineAlign::Inherit;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0, height = 0;
};

// Lines of placed glyphs: breaks at "\n", and, when wrapping, at spaces (or inside a word that alone is
// wider than the line).
class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<RichSpan>& spans, const FontProps& font, float maxWidth);
};

}  // namespace ui
