#include "ui/ResolvedStyle.h"

namespace ui {

namespace {

template <class T>
void Take(const std::optional<T>& v, T& out) {
    if (v) out = *v;
}

}  // namespace

ResolvedStyle ResolvedStyle::Resolve(const InlineStyle& s, const ResolvedStyle* parent) {
    ResolvedStyle r;
    if (parent) {
        r.text = parent->text;
        r.ink = parent->ink;
    }
    Take(s.GetDisplay(), r.box.display);
    Take(s.GetPosition(), r.box.position);
    Take(s.GetLeft(), r.box.left);
    Take(s.GetTop(), r.box.top);
    Take(s.GetRight(), r.box.right);
    Take(s.GetBottom(), r.box.bottom);
    Take(s.GetWidth(), r.box.width);
    Take(s.GetHeight(), r.box.height);
    Take(s.GetMinWidth(), r.box.minWidth);
    Take(s.GetMinHeight(), r.box.minHeight);
    Take(s.GetMaxWidth(), r.box.maxWidth);
    Take(s.GetMaxHeight(), r.box.maxHeight);
    Take(s.GetFlexDirection(), r.box.flexDirection);
    Take(s.GetFlexGrow(), r.box.flexGrow);
    Take(s.GetFlexShrink(), r.box.flexShrink);
    Take(s.GetFlexBasis(), r.box.flexBasis);
    Take(s.GetFlexWrap(), r.box.flexWrap);
    Take(s.GetJustifyContent(), r.box.justifyContent);
    Take(s.GetAlignItems(), r.box.alignItems);
    Take(s.GetAlignSelf(), r.box.alignSelf);
    Take(s.GetAlignContent(), r.box.alignContent);
    Take(s.GetMarginLeft(), r.box.marginLeft);
    Take(s.GetMarginTop(), r.box.marginTop);
    Take(s.GetMarginRight(), r.box.marginRight);
    Take(s.GetMarginBottom(), r.box.marginBottom);
    Take(s.GetPaddingLeft(), r.box.paddingLeft);
    Take(s.GetPaddingTop(), r.box.paddingTop);
    Take(s.GetPaddingRight(), r.box.paddingRight);
    Take(s.GetPaddingBottom(), r.box.paddingBottom);
    Take(s.GetBorderLeftWidth(), r.box.borderLeftWidth);
    Take(s.GetBorderTopWidth(), r.box.borderTopWidth);
    Take(s.GetBorderRightWidth(), r.box.borderRightWidth);
    Take(s.GetBorderBottomWidth(), r.box.borderBottomWidth);

    Take(s.GetFont(), r.text.font);
    Take(s.GetFontSize(), r.text.fontSize);
    Take(s.GetFontStyle(), r.text.fontStyle);
    Take(s.GetWhiteSpace(), r.text.whiteSpace);

    Take(s.GetVisibility(), r.ink.visibility);
    Take(s.GetColor(), r.ink.color);
    Take(s.GetTextAlign(), r.ink.textAlign);
    Take(s.GetTextOverflow(), r.ink.textOverflow);
    Take(s.GetTextShadow(), r.ink.textShadow);

    Take(s.GetOpacity(), r.paint.opacity);
    Take(s.GetOverflow(), r.paint.overflow);
    Take(s.GetBorderLeftColor(), r.paint.borderLeftColor);
    Take(s.GetBorderTopColor(), r.paint.borderTopColor);
    Take(s.GetBorderRightColor(), r.paint.borderRightColor);
    Take(s.GetBorderBottomColor(), r.paint.borderBottomColor);
    Take(s.GetBorderTopLeftRadius(), r.paint.borderTopLeftRadius);
    Take(s.GetBorderTopRightRadius(), r.paint.borderTopRightRadius);
    Take(s.GetBorderBottomRightRadius(), r.paint.borderBottomRightRadius);
    Take(s.GetBorderBottomLeftRadius(), r.paint.borderBottomLeftRadius);
    Take(s.GetBackgroundColor(), r.paint.backgroundColor);
    Take(s.GetBackgroundImage(), r.paint.backgroundImage);
    Take(s.GetBackgroundImageTint(), r.paint.backgroundImageTint);

    Take(s.GetTranslate(), r.transform.translate);
    Take(s.GetRotate(), r.transform.rotate);
    Take(s.GetScale(), r.transform.scale);
    Take(s.GetTransformOrigin(), r.transform.transformOrigin);

    // Colours above 1 are clamped (some callers store 0..255 values).
    auto clamp = [](Color& c) {
        c.r = engine::Clamp01(c.r);
        c.g = engine::Clamp01(c.g);
        c.b = engine::Clamp01(c.b);
        c.a = engine::Clamp01(c.a);
    };
    clamp(r.ink.color);
    clamp(r.paint.backgroundColor);
    clamp(r.paint.backgroundImageTint);
    clamp(r.paint.borderLeftColor);
    clamp(r.paint.borderTopColor);
    clamp(r.paint.borderRightColor);
    clamp(r.paint.borderBottomColor);
    r.paint.opacity = engine::Clamp01(r.paint.opacity);
    if (r.text.fontSize < 1) r.text.fontSize = 1;
    return r;
}

ResolvedStyle::Diff ResolvedStyle::Compare(const ResolvedStyle& a, const ResolvedStyle& b) {
    Diff d;
    d.layout = !(a.box == b.box) || !(a.text == b.text);
    d.paint = d.layout || !(a.ink == b.ink) || !(a.paint == b.paint);
    d.transform = !(a.transform == b.transform);
    d.inherited = !(a.text == b.text) || !(a.ink == b.ink);
    d.display = a.box.display != b.box.display;
    return d;
}

}  // namespace ui
