#pragma once
#include <optional>

#include "ui/StyleEnums.h"
#include "ui/StyleProperties.h"
#include "ui/StyleTypes.h"

namespace ui {

class Element;

// The style an element's owner writes in code. Every property is optional: an empty value is "unset" and
// falls back to the toolkit default (or the parent's value for inherited properties).
// Setters that change nothing return early; others mark the element for style resolution.
class InlineStyle {
public:
    explicit InlineStyle(Element* owner) : owner(owner) {}
    InlineStyle(const InlineStyle&) = delete;
    InlineStyle& operator=(const InlineStyle&) = delete;

#define TDR_UI_DECLARE(Type, Name, field)                                  \
    const std::optional<Type>& Get##Name() const { return field; }         \
    void Set##Name(std::optional<Type> v) {                                \
        if (field == v) return;                                            \
        field = std::move(v);                                              \
        Changed();                                                         \
    }
    TDR_UI_STYLE_PROPERTIES(TDR_UI_DECLARE)
#undef TDR_UI_DECLARE

    // Shorthands for the four sides or corners.
    void SetMargin(std::optional<Length> v);
    void SetPadding(std::optional<Length> v);
    void SetBorderWidth(std::optional<float> v);
    void SetBorderColor(std::optional<Color> v);
    void SetBorderRadius(std::optional<Length> v);
    // Position absolute with all four insets.
    void SetAbsoluteInset(Length v);
    void SetSize(std::optional<Length> width, std::optional<Length> height);

private:
    void Changed();

    Element* owner;
#define TDR_UI_FIELD(Type, Name, field) std::optional<Type> field;
    TDR_UI_STYLE_PROPERTIES(TDR_UI_FIELD)
#undef TDR_UI_FIELD
};

}  // namespace ui
