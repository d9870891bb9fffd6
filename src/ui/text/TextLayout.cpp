#include "ui/text/TextLayout.h"

#include <algorithm>

#include "ui/text/FontLibrary.h"

namespace ui {

namespace {

FontStyle StyleOf(const RunStyle& s) {
    if (s.bold && s.italic) return FontStyle::BoldAndItalic;
    if (s.bold) return FontStyle::Bold;
    if (s.italic) return FontStyle::Italic;
    return FontStyle::Normal;
}

void FinishLine(TextLine& line, FontFace* baseFace) {
    float w = 0;
    for (const auto& g : line.glyphs)
        if (g.codepoint != U' ') w = std::max(w, g.x + g.advance);
    line.width = w;
    if (line.height == 0 && baseFace) {
        line.height = baseFace->LineHeight();
        line.ascent = baseFace->Ascent();
    }
}

}  // namespace

TextLayoutResult TextLayout::Layout(const std::vector<RichSpan>& spans, const FontProps& font, float maxWidth) {
    TextLayoutResult result;
    FontFace* baseFace = FontLibrary::Get(font.font, font.fontSize, font.fontStyle);
    const bool wrap = font.whiteSpace == WhiteSpace::Normal && !std::isnan(maxWidth) && maxWidth > 0;
    TextLine line;
    float pen = 0;
    char32_t prev = 0;
    FontFace* prevFace = nullptr;
    int lastBreak = -1;  // index of the first glyph after the last space in the line
    int index = 0;       // of the character in hand, in the shown text
    // the line in hand ends before character `end`; the next one starts at `next`
    auto newLine = [&](int end, int next) {
        FinishLine(line, baseFace);
        line.end = end;
        result.lines.push_back(std::move(line));
        line = TextLine{};
        line.start = next;
        pen = 0;
        prev = 0;
        lastBreak = -1;
    };
    for (const RichSpan& span : spans) {
        FontStyle fs = StyleOf(span.style);
        if (IsBold(font.fontStyle)) fs = span.style.italic || IsItalic(font.fontStyle) ? FontStyle::BoldAndItalic : FontStyle::Bold;
        else if (IsItalic(font.fontStyle)) fs = span.style.bold ? FontStyle::BoldAndItalic : FontStyle::Italic;
        FontFace* face = FontLibrary::Get(font.font, span.style.size, fs);
        if (!face) {
            index += static_cast<int>(span.text.size());
            continue;
        }
        for (char32_t c : span.text) {
            const int at = index++;
            if (c == U'\r') continue;
            if (line.glyphs.empty() && line.align == LineAlign::Inherit) line.align = span.align;
            if (c == U'\n') {
                if (line.height == 0) {
                    line.height = face->LineHeight();
                    line.ascent = face->Ascent();
                }
                newLine(at, at + 1);
                continue;
            }
            if (c == U'\t') c = U' ';
            const GlyphMetrics& m = face->Glyph(c);
            float kern = (prev && prevFace == face) ? face->Kerning(prev, c) : 0;
            float x = pen + kern;
            if (wrap && c != U' ' && x + m.advance > maxWidth + 0.01f && !line.glyphs.empty()) {
                if (lastBreak > 0 && lastBreak < static_cast<int>(line.glyphs.size())) {
                    // Move the word after the last space to a new line.
                    std::vector<PlacedGlyph> carry(line.glyphs.begin() + lastBreak, line.glyphs.end());
                    line.glyphs.resize(lastBreak);
                    LineAlign align = line.align;
                    newLine(carry.front().index, carry.front().index);
                    line.align = align;
                    float shift = carry.front().x;
                    for (auto& g : carry) {
                        g.x -= shift;
                        line.glyphs.push_back(g);
                        line.ascent = std::max(line.ascent, g.face->Ascent());
                        line.height = std::max(line.height, g.face->LineHeight());
                    }
                    pen = carry.back().x + carry.back().advance;
                    x = pen;
                } else if (lastBreak != static_cast<int>(line.glyphs.size())) {
                    LineAlign align = line.align;
                    newLine(at, at);
                    line.align = align;
                    x = 0;
                }
            }
            line.glyphs.push_back({c, x, m.advance, face, span.style.color, span.style.underline, at});
            line.ascent = std::max(line.ascent, face->Ascent());
            line.height = std::max(line.height, face->LineHeight());
            pen = x + m.advance;
            prev = c;
            prevFace = face;
            if (c == U' ') lastBreak = static_cast<int>(line.glyphs.size());
        }
    }
    if (!line.glyphs.empty() || result.lines.empty() || line.height > 0) newLine(index, index);
    float y = 0;
    for (auto& l : result.lines) {
        l.y = y;
        y += l.height;
        result.width = std::max(result.width, l.width);
    }
    result.height = y;
    if (spans.empty()) result.height = 0;  // an empty text takes no height
    return result;
}

}  // namespace ui
