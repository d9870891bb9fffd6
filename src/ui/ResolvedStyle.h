#pragma once
#include "ui/InlineStyle.h"

namespace ui {

// Toolkit defaults (a game UI toolkit's, not the web's): display flex, column, grow 0, shrink 1,
// basis auto, align-items stretch, align-content flex-start, justify flex-start, no wrap,
// position relative, border-box sizing, minimum sizes 0.

// Box properties: own (not inherited), change the layout.
struct BoxStyle {
    DisplayStyle display = DisplayStyle::Flex;
    Position position = Position::Relative;
    Length left = Length::Auto(), top = Length::Auto(), right = Length::Auto(), bottom = Length::Auto();
    Length width = Length::Auto(), height = Length::Auto();
    Length minWidth{0}, minHeight{0};
    Length maxWidth = Length::Auto(), maxHeight = Length::Auto();  // auto = no maximum
    FlexDirection flexDirection = FlexDirection::Column;
    float flexGrow = 0, flexShrink = 1;
    Length flexBasis = Length::Auto();
    Wrap flexWrap = Wrap::NoWrap;
    Justify justifyContent = Justify::FlexStart;
    Align alignItems = Align::Stretch, alignSelf = Align::Auto, alignContent = Align::FlexStart;
    Length marginLeft{0}, marginTop{0}, marginRight{0}, marginBottom{0};
    Length paddingLeft{0}, paddingTop{0}, paddingRight{0}, paddingBottom{0};
    float borderLeftWidth = 0, borderTopWidth = 0, borderRightWidth = 0, borderBottomWidth = 0;
    bool operator==(const BoxStyle&) const = default;
};

// Inherited properties that change text measurement.
struct FontProps {
    FontDefinition font{"Roboto-Medium"};
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    WhiteSpace whiteSpace = WhiteSpace::Normal;
    bool operator==(const FontProps&) const = default;
};

// Inherited properties that only change painting (and picking, for visibility).
struct InheritedPaint {
    Visibility visibility = Visibility::Visible;
    Color color{0, 0, 0, 1};
    TextAnchor textAlign = TextAnchor::UpperLeft;
    TextOverflow textOverflow = TextOverflow::Clip;
    TextShadow textShadow{};
    bool operator==(const InheritedPaint&) const = default;
};

// Own properties that only change painting.
struct PaintProps {
    float opacity = 1;
    Overflow overflow = Overflow::Visible;
    Color borderLeftColor{0, 0, 0, 1}, borderTopColor{0, 0, 0, 1}, borderRightColor{0, 0, 0, 1},
        borderBottomColor{0, 0, 0, 1};
    Length borderTopLeftRadius{0}, borderTopRightRadius{0}, borderBottomRightRadius{0}, borderBottomLeftRadius{0};
    Color backgroundColor{0, 0, 0, 0};
    Background backgroundImage;
    Color backgroundImageTint{1, 1, 1, 1};
    bool operator==(const PaintProps&) const = default;
};

struct TransformProps {
    Translate translate;
    float rotate = 0;  // degrees, clockwise on screen
    Scale scale;
    TransformOrigin transformOrigin;
    bool operator==(const TransformProps&) const = default;
    bool IsIdentity() const { return *this == TransformProps{}; }
};

// The style in effect: inline values over defaults, inherited ones from the parent.
struct ResolvedStyle {
    BoxStyle box;
    FontProps text;
    InheritedPaint ink;
    PaintProps paint;
    TransformProps transform;

    // What changed between two resolutions.
    struct Diff {
        bool layout = false, paint = false, transform = false, inherited = false, display = false;
    };
    static ResolvedStyle Resolve(const InlineStyle& style, const ResolvedStyle* parent);
    static Diff Compare(const ResolvedStyle& before, const ResolvedStyle& after);
};

}  // namespace ui
