#pragma once

namespace ui {

enum class DisplayStyle : unsigned char { Flex, None };
enum class Visibility : unsigned char { Visible, Hidden };
enum class Overflow : unsigned char { Visible, Hidden };
enum class Position : unsigned char { Relative, Absolute };
enum class FlexDirection : unsigned char { Column, ColumnReverse, Row, RowReverse };
enum class Wrap : unsigned char { NoWrap, Wrap, WrapReverse };
enum class Justify : unsigned char { FlexStart, Center, FlexEnd, SpaceBetween, SpaceAround, SpaceEvenly };
// align-items, align-self (Auto = the parent's align-items) and align-content (also the Space values).
enum class Align : unsigned char { Auto, FlexStart, Center, FlexEnd, Stretch, SpaceBetween, SpaceAround, SpaceEvenly };
enum class TextAnchor : unsigned char {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
enum class WhiteSpace : unsigned char { Normal, NoWrap };
enum class TextOverflow : unsigned char { Clip };
enum class FontStyle : unsigned char { Normal, Bold, Italic, BoldAndItalic };
enum class ScaleMode : unsigned char { StretchToFill, ScaleToFit, ScaleAndCrop };
enum class PickingMode : unsigned char { Position, Ignore };

constexpr bool IsRow(FlexDirection d) { return d == FlexDirection::Row || d == FlexDirection::RowReverse; }
constexpr bool IsReverse(FlexDirection d) {
    return d == FlexDirection::RowReverse || d == FlexDirection::ColumnReverse;
}
constexpr bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
constexpr bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }

}  // namespace ui
