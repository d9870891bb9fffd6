#include "ui/controls/Label.h"

#include <algorithm>
#include <cmath>

#include "ui/Events.h"
#include "ui/SendChange.h"
#include "ui/controls/LabelSelection.h"

namespace ui {

Label::Label(std::string t) : text(std::move(t)) {}

Label::~Label() = default;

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
    if (selection) selection->Clamp();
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

void Label::EnsureSpans() {
    if (spansValid) return;
    const ResolvedStyle& rs = Resolved();
    RunStyle base;
    base.color = rs.ink.color;
    base.size = rs.text.fontSize;
    spans = RichText::Parse(DisplayText(), base, richText);
    spansValid = true;
}

const TextLayoutResult& Label::LayoutFor(float width) {
    EnsureSpans();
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

const TextLayoutResult& Label::ShownLayout() {
    const bool wraps = Resolved().text.whiteSpace == WhiteSpace::Normal;
    return LayoutFor(wraps ? ContentRect().width : NAN);
}

TextPainter::Options Label::PaintOptions() const {
    const ResolvedStyle& rs = Resolved();
    TextPainter::Options o;
    o.box = ContentRect();
    o.anchor = rs.ink.textAlign;
    o.shadow = rs.ink.textShadow;
    return o;
}

std::u32string Label::ShownText() {
    EnsureSpans();
    std::u32string all;
    for (const RichSpan& span : spans) all += span.text;
    return all;
}

void Label::PaintContent(PaintContext& ctx) {
    if (text.empty() && DisplayText().empty()) return;
    if (selection) selection->Paint(ctx);
    TextPainter::Draw(ctx, ShownLayout(), PaintOptions());
}

void Label::SetSelectable(bool on) {
    if (on == IsSelectable()) return;
    if (on) {
        SetFocusable(true);
        selection = std::make_unique<LabelSelection>(*this);
    } else {
        selection.reset();
        MarkDirtyRepaint();
    }
}

void Label::SelectRange(int anchorIndex, int caretIndex) {
    if (selection) selection->Select(anchorIndex, caretIndex);
}

void Label::SelectAll() { SelectRange(0, static_cast<int>(ShownText().size())); }

void Label::SelectNone() {
    if (selection) selection->Select(selection->Caret(), selection->Caret());
}

bool Label::HasSelection() const { return selection && selection->Any(); }

std::string Label::SelectedText() const { return selection ? selection->Text() : std::string(); }

int Label::IndexAt(Vec2 panelPoint) {
    const TextLayoutResult& r = ShownLayout();
    if (r.lines.empty()) return 0;
    const TextPainter::Options o = PaintOptions();
    const Vec2 local = WorldToLocal(panelPoint);
    // the line under the point, or the first or last one beyond them
    const TextLine* line = &r.lines.front();
    for (const TextLine& l : r.lines)
        if (local.y >= TextPainter::LineOrigin(r, o, l).y) line = &l;
    const float x = local.x - TextPainter::LineOrigin(r, o, *line).x;
    for (const PlacedGlyph& g : line->glyphs)
        if (x < g.x + g.advance / 2) return g.index;
    return line->end;
}

}  // namespace ui
