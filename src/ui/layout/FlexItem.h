#pragma once
#include <cmath>
#include <vector>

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

// One in-flow child during its container's flex algorithm.
struct FlexItem {
    Element* element = nullptr;
    const BoxStyle* style = nullptr;
    float marginMainStart = 0, marginMainEnd = 0, marginCrossStart = 0, marginCrossEnd = 0;
    bool autoMainStart = false, autoMainEnd = false, autoCrossStart = false, autoCrossEnd = false;
    float minMain = 0, maxMain = kInf, minCross = 0, maxCross = kInf;
    float definiteCross = kNaN;  // cross size from the item's own style, when definite
    Align alignSelf = Align::Stretch;
    float flexBaseSize = 0, hypotheticalMain = 0, targetMain = 0;
    float hypotheticalCross = 0, crossSize = 0;
    float mainPos = 0, crossPos = 0;
    bool frozen = false;
    signed char violation = 0;

    float MarginMain() const { return marginMainStart + marginMainEnd; }
    float MarginCross() const { return marginCrossStart + marginCrossEnd; }
    bool Stretches() const {
        return alignSelf == Align::Stretch && !Defined(definiteCross) && !autoCrossStart && !autoCrossEnd;
    }
};

struct FlexLine {
    int begin = 0, end = 0;  // item range
    float crossSize = 0, crossPos = 0;
};

// Inputs and working state of one run of the algorithm on one container.
struct FlexContext {
    Element* container = nullptr;
    const BoxStyle* style = nullptr;
    bool row = false, reverse = false, wrap = false, wrapReverse = false;
    float innerMain = kNaN, innerCross = kNaN;  // definite content-box sizes, or NaN
    float availMain = kNaN, availCross = kNaN;  // space to fit into when not definite
    float minInnerMain = 0, maxInnerMain = kInf, minInnerCross = 0, maxInnerCross = kInf;
    float baseWidth = kNaN, baseHeight = kNaN;  // percentage bases for the children
    bool performLayout = false;
    std::vector<FlexItem> items;
    std::vector<FlexLine> lines;
    float usedMain = 0, usedCross = 0;

    float MainBase() const { return row ? baseWidth : baseHeight; }
    float CrossBase() const { return row ? baseHeight : baseWidth; }
};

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

// Runs the steps; with performLayout also places and lays out the children.
void RunFlexAlgorithm(FlexContext& ctx);

}  // namespace flex
}  // namespace ui
