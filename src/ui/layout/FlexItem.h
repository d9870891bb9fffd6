#pragma once
#include <cmath>
#include <vector>

#include "ui/LayoutState.h"
#include "ui/ResolvedStyle.h"

namespace ui {

class Element;

namespace flex {

inline constexpr float kNaN = NAN;
inline constexpr float kInf = INFINITY;
inline bool Defined(float v) { return !std::isnan(v); }
// One NaN bit pattern, so cache keys compare equal.
inline float Canon(float v) { return std::isnan(v) ? kNaN : v; }
inline float Clamp(float v, float lo, float hi) { return std::fmax(lo, std::fmin(v, hi)); }
// A border-box size after its min/max limits; never below its padding plus border.
inline float ClampBox(float v, float lo, float hi, float paddingBorder) {
    return std::fmax(Clamp(v, lo, hi), paddingBorder);
}

// One box's sizes resolved against its containing block (NaN bases: percentages of an unknown size,
// which behave as auto for sizes and maxima, and as 0 for minima, margins and paddings).
struct BoxMetrics {
    Edges padding, border, margin;
    bool autoMarginLeft = false, autoMarginTop = false, autoMarginRight = false, autoMarginBottom = false;
    float width = kNaN, height = kNaN;  // border-box sizes from the style, floored at padding plus border (not clamped)
    float minWidth = 0, maxWidth = kInf, minHeight = 0, maxHeight = kInf;

    float PaddingBorderH() const { return padding.Horizontal() + border.Horizontal(); }
    float PaddingBorderV() const { return padding.Vertical() + border.Vertical(); }
    float ClampWidth(float w) const { return ClampBox(w, minWidth, maxWidth, PaddingBorderH()); }
    float ClampHeight(float h) const { return ClampBox(h, minHeight, maxHeight, PaddingBorderV()); }
};
BoxMetrics ResolveBox(const BoxStyle& s, float baseWidth, float baseHeight);

// The key of a content height measurement at a border-box width, holding only what the element depends on.
MeasureKey HeightKey(const BoxStyle& s, const BoxMetrics& b, float width, float baseWidth);

// One in-flow child during its container's flex algorithm. Main and cross values are flow-relative:
// "start" is the main-start (cross-start) side, which reverse directions (wrap-reverse) swap.
struct FlexItem {
    Element* element = nullptr;
    const BoxStyle* style = nullptr;
    BoxMetrics box;
    float marginMainStart = 0, marginMainEnd = 0, marginCrossStart = 0, marginCrossEnd = 0;
    bool autoMainStart = false, autoMainEnd = false, autoCrossStart = false, autoCrossEnd = false;
    float minMain = 0, maxMain = kInf, minCross = 0, maxCross = kInf;
    float pbMain = 0, pbCross = 0;  // padding plus border on each axis
    // Sizes from the item's own style, when definite: the main one before its limits, the cross one within them.
    float definiteMain = kNaN, definiteCross = kNaN;
    Align alignSelf = Align::Stretch;
    bool stretches = false;
    bool definiteBasis = false;  // the flex base size came from a definite flex-basis or main size
    float flexBaseSize = 0, hypotheticalMain = 0, targetMain = 0;
    float hypotheticalCross = 0, crossSize = 0;
    float mainPos = 0, crossPos = 0;  // of the border box, from the main-start and cross-start edges
    bool frozen = false;
    signed char violation = 0;

    float MarginMain() const { return marginMainStart + marginMainEnd; }
    float MarginCross() const { return marginCrossStart + marginCrossEnd; }
    float ClampMain(float v) const { return ClampBox(v, minMain, maxMain, pbMain); }
    float ClampCross(float v) const { return ClampBox(v, minCross, maxCross, pbCross); }
};

struct FlexLine {
    int begin = 0, end = 0;  // item range
    float crossSize = 0, crossPos = 0;
};

// Inputs and working state of one run of the algorithm on one container. Widths are always known when a
// container runs (the inline axis is sized from outside or from intrinsic widths); the height is known only
// when the container's parent fixed it.
struct FlexContext {
    Element* container = nullptr;
    const BoxStyle* style = nullptr;
    bool row = false, reverse = false, wrap = false, wrapReverse = false;
    float innerWidth = 0;         // content-box width
    float innerHeight = kNaN;     // content-box height when fixed, else NaN
    float lineLimit = kInf;       // a wrapping column with an open height breaks its lines here
    bool heightDefinite = false;  // the children's percentage heights resolve against innerHeight
    bool performLayout = false;
    std::vector<FlexItem> items;
    std::vector<FlexLine> lines;
    float innerMain = kNaN, innerCross = kNaN;  // used content-box sizes, once known

    float BaseHeight() const { return heightDefinite ? innerHeight : kNaN; }
    float MainBase() const { return row ? innerWidth : BaseHeight(); }
    float UsedHeight() const { return row ? innerCross : innerMain; }
};

// Whether a column item's flexed height counts as definite for its content: when the container's height or the
// item's flex basis is definite.
bool FlexedHeightIsDefinite(const FlexContext& ctx, const FlexItem& item);

// The steps of the flex layout algorithm, in order (numbers of the CSS Flexible Box Layout algorithm).
void GenerateFlexItems(FlexContext& ctx);                     // 1
void DetermineAvailableSpace(FlexContext& ctx);               // 2
void DetermineFlexBaseSizeAndHypotheticalMainSize(FlexContext& ctx);  // 3
void DetermineMainSizeOfContainer(FlexContext& ctx);          // 4
void CollectFlexItemsIntoFlexLines(FlexContext& ctx);         // 5
void ResolveFlexibleLengths(FlexContext& ctx, FlexLine& line);  // 6
void DetermineHypotheticalCrossSize(FlexContext& ctx);        // 7
void CalculateCrossSizeOfFlexLines(FlexContext& ctx);         // 8
void HandleAlignContentStretch(FlexContext& ctx);             // 9
void DetermineUsedCrossSize(FlexContext& ctx);                // 11
void DistributeRemainingFreeSpace(FlexContext& ctx);          // 12
void AlignItemsAlongCrossAxis(FlexContext& ctx);              // 13-14
void DetermineContainerCrossSize(FlexContext& ctx);           // 15
void AlignFlexLines(FlexContext& ctx);                        // 16

// Runs the steps. Without performLayout it stops once the container's height is known; with it, it also
// positions the items (the caller then places and lays out the children).
void RunFlexAlgorithm(FlexContext& ctx);

}  // namespace flex
}  // namespace ui
