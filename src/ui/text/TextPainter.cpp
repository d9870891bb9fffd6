#include "ui/text/TextPainter.h"

#include <cmath>

#include "ui/paint/PaintContext.h"
#include "ui/text/FontLibrary.h"
#include "ui/text/GlyphAtlas.h"

namespace ui {

namespace {

int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

void DrawPass(PaintContext& ctx, GlyphAtlas& atlas, const TextLayoutResult& text, const TextPainter::Options& o,
              Vec2 offset, const Color* overrideColor, float alphaScale) {
    for (const TextLine& line : text.lines) {
        const Vec2 origin = TextPainter::LineOrigin(text, o, line);
        float x0 = std::round(origin.x + offset.x);
        float top = std::round(origin.y + offset.y);
        for (const PlacedGlyph& g : line.glyphs) {
            Color c = overrideColor ? *overrideColor : g.color;
            c.a *= alphaScale;
            float glyphTop = top + (line.ascent - g.face->Ascent());
            if (g.codepoint != U' ') {
                const GlyphAtlas::Entry& e = atlas.Get(g.face, g.codepoint);
                if (e.valid) ctx.DrawTexturedQuad(atlas.PageTexture(e.page), {x0 + g.x, glyphTop, e.width, e.height}, e.uv, c);
            }
            if (g.underline) {
                float thickness = std::max(1.0f, std::round(g.face->Height() / 14.0f));
                ctx.FillRect({x0 + g.x, top + line.ascent + thickness + 1, g.advance, thickness}, c);
            }
        }
    }
}

}  // namespace

Vec2 TextPainter::LineOrigin(const TextLayoutResult& text, const Options& o, const TextLine& line) {
    const float blockY = Row(o.anchor) == 0   ? 0
                         : Row(o.anchor) == 1 ? (o.box.height - text.height) / 2
                                              : o.box.height - text.height;
    int col = Column(o.anchor);
    if (line.align == LineAlign::Left) col = 0;
    if (line.align == LineAlign::Center) col = 1;
    if (line.align == LineAlign::Right) col = 2;
    float lineX = col == 0 ? 0 : col == 1 ? (o.box.width - line.width) / 2 : o.box.width - line.width;
    return {o.box.x + lineX, o.box.y + blockY + line.y};
}

void TextPainter::Draw(PaintContext& ctx, const TextLayoutResult& text, const Options& o) {
    if (text.lines.empty()) return;
    GlyphAtlas& atlas = GlyphAtlas::For(ctx.Renderer());
    // Make sure every glyph is in the atlas before any quad is drawn from it.
    for (const TextLine& line : text.lines)
        for (const PlacedGlyph& g : line.glyphs)
            if (g.codepoint != U' ') atlas.Get(g.face, g.codepoint);
    atlas.Upload();
    if (o.shadow.color.a > 0) {
        Color sc = o.shadow.color;
        if (o.shadow.blurRadius > 0.5f) {
            // A soft shadow from a few offset copies.
            float r = std::min(o.shadow.blurRadius / 4.0f, 3.0f);
            const Vec2 taps[5] = {{0, 0}, {-r, 0}, {r, 0}, {0, -r}, {0, r}};
            for (const Vec2& t : taps) DrawPass(ctx, atlas, text, o, o.shadow.offset + t, &sc, 0.35f);
        } else {
            DrawPass(ctx, atlas, text, o, o.shadow.offset, &sc, 1.0f);
        }
    }
    DrawPass(ctx, atlas, text, o, {0, 0}, nullptr, 1.0f);
}

}  // namespace ui
