#include "ui/controls/Label.h"

#include <algorithm>
#include <cmath>

#include "ui/Events.h"
#include "ui/text/TextPainter.h"
#include "ui/SendChange.h"

namespace ui {

Label::Label(std::string t) : text(std::move(t)) {}

void Label::SetText(std::string t) {
    if (t == text) return;
    std::string previous = std::move(text);
    text = std::move(t);
    InvalidateText();
    SendChange(*this, std::move(previous), text);
}

void Label::SetTextWithoutNotify(std::string t) {
    if (t == text) return;
    text = std::move(t);
    InvalidateText();
}

void Label::SetHideWhenEmpty(bool on) {
    hideWhenEmpty = on;
    UpdateHidden();
}

void Label::UpdateHidden() {
    if (!hideWhenEmpty) return;
    Style().SetDisplay(text.empty() ? std::optional<DisplayStyle>(DisplayStyle::None) : std::nullopt);
}

void Label::SetEnableRichText(bool on) {
    if (richText == on) return;
    richText = on;
    InvalidateText();
}

void Label::InvalidateText() {
    UpdateHidden();
    spansValid = false;
    for (auto& c : cache) c.width = -2;
    MarkLayoutDirty();
    MarkDirtyRepaint();
}

void Label::OnResolvedStyleChanged(const ResolvedStyle::Diff& d) {
    if (d.layout || d.paint) {
        spansValid = false;
        for (auto& c : cache) c.width = -2;
    }
}

const TextLayoutResult& Label::LayoutFor(float width) {
    if (!spansValid) {
        const ResolvedStyle& rs = Resolved();
        RunStyle base;
        base.color = rs.ink.color;
        base.size = rs.text.fontSize;
        spans = RichText::Parse(DisplayText(), base, richText);
        spansValid = true;
    }
    float key = std::isnan(width) ? -1.0f : width;
    for (auto& c : cache)
        if (c.width == key) return c.result;
    CachedLayout& slot = cache[nextCache];
    nextCache = (nextCache + 1) % 2;
    slot.width = key;
    slot.result = TextLayout::Layout(spans, Resolved().text, width);
    return slot.result;
}

Vec2 Label::MeasureContent(const MeasureRequest& req) {
    float wrapWidth = req.widthMode == MeasureMode::Undefined ? NAN : req.width;
    const TextLayoutResult& r = LayoutFor(wrapWidth);
    float w = std::ceil(r.width);
    if (req.widthMode == MeasureMode::Exactly) w = req.width;
    else if (req.widthMode == MeasureMode::AtMost) w = std::min(w, req.width);
    return {w, std::ceil(r.height)};
}

float Label::MinContentWidth(const MeasureRequest&) {
    const TextLayoutResult& r = LayoutFor(NAN);
    if (Resolved().text.whiteSpace == WhiteSpace::NoWrap) return std::ceil(r.width);
    // Lines break at spaces: the widest run between them.
    float widest = 0;
    for (const TextLine& line : r.lines) {
        float wordStart = 0;
        bool inWord = false;
        for (const PlacedGlyph& g : line.glyphs) {
            if (g.codepoint == U' ') {
                inWord = false;
                continue;
            }
            if (!inWord) wordStart = g.x;
            inWord = true;
            widest = std::max(widest, g.x + g.advance - wordStart);
        }
    }
    return std::ceil(widest);
}

void Label::PaintContent(PaintContext& ctx) {
    Rect box = ContentRect();
    if (text.empty() && DisplayText().empty()) return;
    const ResolvedStyle& rs = Resolved();
    const bool wraps = rs.text.whiteSpace == WhiteSpace::Normal;
    const TextLayoutResult& r = LayoutFor(wraps ? box.width : NAN);
    TextPainter::Options o;
    o.box = box;
    o.anchor = rs.ink.textAlign;
    o.shadow = rs.ink.textShadow;
    TextPainter::Draw(ctx, r, o);
}

}  // namespace ui
