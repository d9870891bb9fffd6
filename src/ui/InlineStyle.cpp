#include "ui/InlineStyle.h"

#include "ui/Element.h"

namespace ui {

void InlineStyle::Changed() {
    if (owner) owner->OnInlineStyleChanged();
}

void InlineStyle::SetMargin(std::optional<Length> v) {
    SetMarginLeft(v);
    SetMarginTop(v);
    SetMarginRight(v);
    SetMarginBottom(v);
}

void InlineStyle::SetPadding(std::optional<Length> v) {
    SetPaddingLeft(v);
    SetPaddingTop(v);
    SetPaddingRight(v);
    SetPaddingBottom(v);
}

void InlineStyle::SetBorderWidth(std::optional<float> v) {
    SetBorderLeftWidth(v);
    SetBorderTopWidth(v);
    SetBorderRightWidth(v);
    SetBorderBottomWidth(v);
}

void InlineStyle::SetBorderColor(std::optional<Color> v) {
    SetBorderLeftColor(v);
    SetBorderTopColor(v);
    SetBorderRightColor(v);
    SetBorderBottomColor(v);
}

void InlineStyle::SetBorderRadius(std::optional<Length> v) {
    SetBorderTopLeftRadius(v);
    SetBorderTopRightRadius(v);
    SetBorderBottomRightRadius(v);
    SetBorderBottomLeftRadius(v);
}

void InlineStyle::SetAbsoluteInset(Length v) {
    SetPosition(Position::Absolute);
    SetLeft(v);
    SetTop(v);
    SetRight(v);
    SetBottom(v);
}

void InlineStyle::SetSize(std::optional<Length> width, std::optional<Length> height) {
    SetWidth(width);
    SetHeight(height);
}

}  // namespace ui
