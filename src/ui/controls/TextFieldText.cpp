#include "ui/controls/TextFieldText.h"

#include "engine/Utf8.h"
#include "ui/controls/TextField.h"
#include "ui/paint/PaintContext.h"
#include "ui/text/RichText.h"
#include "ui/text/TextPainter.h"

namespace ui {

TextFieldText::TextFieldText(TextField& o) : owner(o) {
    SetEnableRichText(false);
    Style().SetWhiteSpace(WhiteSpace::NoWrap);
}

std::string TextFieldText::DisplayText() const {
    if (owner.value.empty()) return owner.placeholder;
    if (owner.password) return engine::utf8::Encode(std::u32string(owner.Length(), owner.maskChar));
    return owner.value;
}

float TextFieldText::CaretX(int index) {
    if (owner.value.empty()) return 0;
    const TextLayoutResult& r = LayoutFor(NAN);
    if (r.lines.empty()) return 0;
    const auto& glyphs = r.lines[0].glyphs;
    if (index <= 0 || glyphs.empty()) return 0;
    if (index >= static_cast<int>(glyphs.size())) return glyphs.back().x + glyphs.back().advance;
    return glyphs[index].x;
}

void TextFieldText::PaintContent(PaintContext& ctx) {
    Rect box = ContentRect();
    const bool focused = owner.IsFocused();
    const ResolvedStyle& rs = Resolved();
    const TextLayoutResult& r = LayoutFor(NAN);
    float lineH = r.lines.empty() ? rs.text.fontSize : r.lines[0].height;
    // Keep the caret inside the visible part.
    float caretX = CaretX(owner.caret);
    const float visible = owner.Input().ContentRect().width;
    if (caretX - scrollX > visible - 2) scrollX = caretX - visible + 2;
    if (caretX - scrollX < 0) scrollX = caretX;
    if (scrollX < 0) scrollX = 0;
    float top = box.y + (box.height - lineH) / 2;
    if (focused && owner.HasSelection() && !owner.value.empty()) {
        float a = CaretX(std::min(owner.caret, owner.anchor)), b = CaretX(std::max(owner.caret, owner.anchor));
        ctx.FillRect({box.x + a - scrollX, top, b - a, lineH}, Color{0.2f, 0.45f, 0.9f, 0.5f});
    }
    TextPainter::Options o;
    o.box = {box.x - scrollX, box.y, std::max(box.width, r.width + 1), box.height};
    o.anchor = TextAnchor::MiddleLeft;
    o.shadow = rs.ink.textShadow;
    float savedOpacity = ctx.opacity;
    if (owner.value.empty()) ctx.opacity *= 0.5f;  // a placeholder is dimmed
    TextPainter::Draw(ctx, r, o);
    ctx.opacity = savedOpacity;
    if (focused && !owner.readOnly) ctx.FillRect({box.x + caretX - scrollX, top, 1.5f, lineH}, rs.ink.color);
}

}  // namespace ui
