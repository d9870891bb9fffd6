// Flex layout steps, numbered as in the CSS Flexible Box Layout algorithm, for horizontal text: widths are the
// inline axis (given by the container, or shrink-to-fit from min-content and max-content widths), heights the
// block axis (the content's height at a known width, unless fixed).
// Defaults (a game UI toolkit's, not the web's): display flex, flex-direction column, flex-grow 0,
// flex-shrink 1, flex-basis auto, align-items stretch, align-content flex-start, justify-content flex-start,
// no wrap, position relative, border-box sizing, minimum sizes 0.
// With these defaults in a style sheet, a browser lays out every supported property as this code does: the
// rectangles of tests/ui/fixtures/flex_layout.json come from one (tools/layoutfixtures). No difference is
// intended, so no fixture is left out. Not supported: automatic minimum sizes (minimums are 0 unless set),
// baseline alignment, visibility: collapse, order, gaps, aspect ratios of boxes, and box-sizing other than
// border-box. Text is measured with the toolkit's own fonts, so the fixtures hold boxes only.
#include <algorithm>

#include "ui/Element.h"
#include "ui/layout/FlexItem.h"
#include "ui/layout/FlexLayout.h"

namespace ui::flex {

namespace {

bool HasPercentPadding(const BoxStyle& s) {
    return s.paddingLeft.IsPercent() || s.paddingTop.IsPercent() || s.paddingRight.IsPercent() ||
           s.paddingBottom.IsPercent();
}

// Content-based border-box height of an item at a border-box width.
float MeasureItemHeight(const FlexContext& ctx, const FlexItem& item, float width) {
    return FlexLayout::MeasureHeight(*item.element, HeightKey(*item.style, item.box, width, ctx.innerWidth));
}

// Shrink-to-fit: the max-content width, but no wider than the space and no narrower than the min-content width.
float FitContentWidth(const FlexItem& item, float available, float height) {
    const ContentWidths cw = FlexLayout::MeasureContentWidths(*item.element, height - item.box.PaddingBorderV());
    const float pb = item.box.PaddingBorderH();
    return std::fmin(cw.maxContent + pb, std::fmax(cw.minContent + pb, available));
}

// The width of a column's item: its own, stretched into a single line, or shrink-to-fit into the space
// given (a wrapping item's lines break at the height given, if any).
float ColumnItemWidth(const FlexContext& ctx, const FlexItem& item, float height, float space) {
    if (Defined(item.definiteCross)) return item.definiteCross;
    const float available = space - item.MarginCross();
    if (item.stretches && !ctx.wrap) return item.ClampCross(available);
    return item.ClampCross(FitContentWidth(item, available, height));
}

// The height of a row's item before it is measured: its own, or stretched into a fixed single line.
float RowItemHeight(const FlexContext& ctx, const FlexItem& item) {
    if (Defined(item.definiteCross)) return item.definiteCross;
    if (item.stretches && !ctx.wrap && Defined(ctx.innerCross)) return item.ClampCross(ctx.innerCross - item.MarginCross());
    return kNaN;
}

// A column item's height once flexed, where its content may depend on it (when it is definite).
float FlexedHeight(const FlexContext& ctx, const FlexItem& item) {
    return FlexedHeightIsDefinite(ctx, item) ? item.targetMain : kNaN;
}

}  // namespace

bool FlexedHeightIsDefinite(const FlexContext& ctx, const FlexItem& item) {
    return ctx.heightDefinite || item.definiteBasis;
}

MeasureKey HeightKey(const BoxStyle& s, const BoxMetrics& b, float width, float baseWidth) {
    MeasureKey key{};
    key.width = Canon(width);
    key.percentBaseWidth = HasPercentPadding(s) ? Canon(baseWidth) : kNaN;
    // Measured from its content, a wrapping column breaks its lines at its own height or its maximum height,
    // when given in pixels.
    key.lineLimit = kInf;
    if (!IsRow(s.flexDirection) && s.flexWrap != Wrap::NoWrap) {
        if (s.height.IsPx()) key.lineLimit = b.ClampHeight(std::max(s.height.value, b.PaddingBorderV()));
        else if (s.maxHeight.IsPx()) key.lineLimit = b.maxHeight;
    }
    return key;
}

BoxMetrics ResolveBox(const BoxStyle& s, float baseWidth, float baseHeight) {
    auto px = [](const Length& l, float base) {
        float v = l.Resolve(base);
        return Defined(v) ? v : 0.0f;
    };
    auto max = [](const Length& l, float base) {
        float v = l.Resolve(base);
        return Defined(v) ? v : kInf;
    };
    BoxMetrics b;
    // Percentages of paddings and margins refer to the containing block's width, on both axes.
    b.padding = {px(s.paddingLeft, baseWidth), px(s.paddingTop, baseWidth), px(s.paddingRight, baseWidth),
                 px(s.paddingBottom, baseWidth)};
    b.border = {s.borderLeftWidth, s.borderTopWidth, s.borderRightWidth, s.borderBottomWidth};
    b.margin = {px(s.marginLeft, baseWidth), px(s.marginTop, baseWidth), px(s.marginRight, baseWidth),
                px(s.marginBottom, baseWidth)};
    b.autoMarginLeft = s.marginLeft.IsAuto();
    b.autoMarginTop = s.marginTop.IsAuto();
    b.autoMarginRight = s.marginRight.IsAuto();
    b.autoMarginBottom = s.marginBottom.IsAuto();
    b.minWidth = px(s.minWidth, baseWidth);
    b.minHeight = px(s.minHeight, baseHeight);
    b.maxWidth = max(s.maxWidth, baseWidth);
    b.maxHeight = max(s.maxHeight, baseHeight);
    const float w = s.width.Resolve(baseWidth), h = s.height.Resolve(baseHeight);
    if (Defined(w)) b.width = std::max(w, b.PaddingBorderH());
    if (Defined(h)) b.height = std::max(h, b.PaddingBorderV());
    return b;
}

// 1. Generate the flex items: displayed, in-flow children (absolute ones are placed afterwards).
void GenerateFlexItems(FlexContext& ctx) {
    ctx.items.clear();
    const Align alignItems = ctx.style->alignItems == Align::Auto ? Align::Stretch : ctx.style->alignItems;
    for (const auto& childPtr : ctx.container->HierarchyChildren()) {
        Element& child = *childPtr;
        const BoxStyle& s = child.Resolved().box;
        if (s.display == DisplayStyle::None || s.position == Position::Absolute) continue;
        FlexItem item;
        item.element = &child;
        item.style = &s;
        item.box = ResolveBox(s, ctx.innerWidth, ctx.BaseHeight());
        const BoxMetrics& b = item.box;
        // Sides in flow order: reverse directions swap the main-start and main-end sides, wrap-reverse the
        // cross sides (indices into left, top, right, bottom).
        const float margin[4] = {b.margin.left, b.margin.top, b.margin.right, b.margin.bottom};
        const bool autoMargin[4] = {b.autoMarginLeft, b.autoMarginTop, b.autoMarginRight, b.autoMarginBottom};
        const int mainStart = (ctx.row ? 0 : 1) + (ctx.reverse ? 2 : 0), mainEnd = (mainStart + 2) % 4;
        const int crossStart = (ctx.row ? 1 : 0) + (ctx.wrapReverse ? 2 : 0), crossEnd = (crossStart + 2) % 4;
        item.marginMainStart = margin[mainStart], item.marginMainEnd = margin[mainEnd];
        item.marginCrossStart = margin[crossStart], item.marginCrossEnd = margin[crossEnd];
        item.autoMainStart = autoMargin[mainStart], item.autoMainEnd = autoMargin[mainEnd];
        item.autoCrossStart = autoMargin[crossStart], item.autoCrossEnd = autoMargin[crossEnd];
        const float clampedWidth = Defined(b.width) ? b.ClampWidth(b.width) : kNaN;
        const float clampedHeight = Defined(b.height) ? b.ClampHeight(b.height) : kNaN;
        if (ctx.row) {
            item.minMain = b.minWidth, item.maxMain = b.maxWidth, item.minCross = b.minHeight, item.maxCross = b.maxHeight;
            item.pbMain = b.PaddingBorderH(), item.pbCross = b.PaddingBorderV();
            item.definiteMain = b.width, item.definiteCross = clampedHeight;
        } else {
            item.minMain = b.minHeight, item.maxMain = b.maxHeight, item.minCross = b.minWidth, item.maxCross = b.maxWidth;
            item.pbMain = b.PaddingBorderV(), item.pbCross = b.PaddingBorderH();
            item.definiteMain = b.height, item.definiteCross = clampedWidth;
        }
        item.alignSelf = s.alignSelf == Align::Auto ? alignItems : s.alignSelf;
        // A percentage cross size of an unknown base sizes the item as auto would, but does not stretch it.
        const Length& crossStyle = ctx.row ? s.height : s.width;
        item.stretches = item.alignSelf == Align::Stretch && crossStyle.IsAuto() && !item.autoCrossStart &&
                         !item.autoCrossEnd;
        ctx.items.push_back(item);
    }
}

// 2. Determine the available main and cross space: the container's width is always known; its height
// only when its parent fixed it (else it follows the content, and the parent applies the limits).
void DetermineAvailableSpace(FlexContext& ctx) {
    ctx.innerMain = ctx.row ? ctx.innerWidth : ctx.innerHeight;
    ctx.innerCross = ctx.row ? ctx.innerHeight : ctx.innerWidth;
}

// 3. Determine the flex base size and hypothetical main size of each item. A content-sized base is the
// max-content width in a row and the content height at the item's width in a column; the item's min and
// max sizes limit only the hypothetical main size.
void DetermineFlexBaseSizeAndHypotheticalMainSize(FlexContext& ctx) {
    for (auto& item : ctx.items) {
        const BoxStyle& s = *item.style;
        float base = kNaN;
        if (!s.flexBasis.IsAuto()) base = s.flexBasis.Resolve(ctx.MainBase());
        else base = item.definiteMain;
        item.definiteBasis = Defined(base);
        if (!Defined(base)) {
            if (ctx.row) {
                // Its content may depend on its height when that is definite (stretched into a definite row).
                const float height = ctx.heightDefinite || Defined(item.definiteCross) ? RowItemHeight(ctx, item) : kNaN;
                const float innerHeight = height - item.pbCross;
                base = FlexLayout::MeasureContentWidths(*item.element, innerHeight).maxContent + item.pbMain;
            } else {
                base = MeasureItemHeight(ctx, item, ColumnItemWidth(ctx, item, item.definiteMain, ctx.innerWidth));
            }
        }
        item.flexBaseSize = std::max(base, item.pbMain);
        item.hypotheticalMain = item.ClampMain(item.flexBaseSize);
    }
}

// 4. Determine the main size of the flex container: a column whose height is not fixed takes the sum of
// its items' outer hypothetical main sizes (a wrapping one: of its longest line, breaking at its maximum).
void DetermineMainSizeOfContainer(FlexContext& ctx) {
    if (Defined(ctx.innerMain)) return;
    float sum = 0, longest = 0;
    bool lineEmpty = true;
    for (const auto& item : ctx.items) {
        const float outer = item.hypotheticalMain + item.MarginMain();
        if (ctx.wrap && !lineEmpty && sum + outer > ctx.lineLimit + 0.001f) sum = 0;
        sum += outer;
        lineEmpty = false;
        longest = std::max(longest, sum);
    }
    ctx.innerMain = longest;
}

// 5. Collect flex items into flex lines.
void CollectFlexItemsIntoFlexLines(FlexContext& ctx) {
    ctx.lines.clear();
    const int n = static_cast<int>(ctx.items.size());
    if (!ctx.wrap) {
        ctx.lines.push_back({0, n});
        return;
    }
    int begin = 0;
    float used = 0;
    for (int i = 0; i < n; ++i) {
        float outer = ctx.items[i].hypotheticalMain + ctx.items[i].MarginMain();
        if (i > begin && used + outer > ctx.innerMain + 0.001f) {
            ctx.lines.push_back({begin, i});
            begin = i;
            used = 0;
        }
        used += outer;
    }
    ctx.lines.push_back({begin, n});
}

// 6. Resolve the flexible lengths of one line.
void ResolveFlexibleLengths(FlexContext& ctx, FlexLine& line) {
    auto* first = ctx.items.data() + line.begin;
    auto* last = ctx.items.data() + line.end;
    // 6.1 Determine the used flex factor.
    float sumHypo = 0;
    for (auto* it = first; it != last; ++it) sumHypo += it->hypotheticalMain + it->MarginMain();
    const bool grow = sumHypo < ctx.innerMain;
    // 6.2 Size inflexible items.
    for (auto* it = first; it != last; ++it) {
        float factor = grow ? it->style->flexGrow : it->style->flexShrink;
        it->targetMain = it->hypotheticalMain;
        it->frozen = factor <= 0 || (grow && it->flexBaseSize > it->hypotheticalMain) ||
                     (!grow && it->flexBaseSize < it->hypotheticalMain);
    }
    // 6.3 Calculate the initial free space.
    auto freeSpace = [&] {
        float used = 0;
        for (auto* it = first; it != last; ++it)
            used += (it->frozen ? it->targetMain : it->flexBaseSize) + it->MarginMain();
        return ctx.innerMain - used;
    };
    const float initialFree = freeSpace();
    // 6.4 Loop until every item is frozen.
    for (int guard = 0; guard <= line.end - line.begin; ++guard) {
        float sumFactors = 0, sumScaledShrink = 0;
        bool anyUnfrozen = false;
        for (auto* it = first; it != last; ++it) {
            if (it->frozen) continue;
            anyUnfrozen = true;
            sumFactors += grow ? it->style->flexGrow : it->style->flexShrink;
            // The scaled shrink factor weighs the inner (content-box) base size.
            sumScaledShrink += it->style->flexShrink * (it->flexBaseSize - it->pbMain);
        }
        if (!anyUnfrozen) break;
        float remaining = freeSpace();
        if (sumFactors < 1) {
            float scaled = initialFree * sumFactors;
            if (std::fabs(scaled) < std::fabs(remaining)) remaining = scaled;
        }
        // Distribute the free space proportional to the flex factors.
        for (auto* it = first; it != last; ++it) {
            if (it->frozen) continue;
            if (grow) {
                it->targetMain = it->flexBaseSize + (sumFactors > 0 ? remaining * it->style->flexGrow / sumFactors : 0);
            } else if (sumScaledShrink > 0) {
                float ratio = it->style->flexShrink * (it->flexBaseSize - it->pbMain) / sumScaledShrink;
                it->targetMain = it->flexBaseSize - std::fabs(remaining) * ratio;
            } else {
                it->targetMain = it->flexBaseSize;
            }
        }
        // Fix min/max violations and freeze.
        float totalViolation = 0;
        for (auto* it = first; it != last; ++it) {
            if (it->frozen) continue;
            float clamped = it->ClampMain(it->targetMain);
            float v = clamped - it->targetMain;
            it->violation = v > 0 ? 1 : (v < 0 ? -1 : 0);
            totalViolation += v;
            it->targetMain = clamped;
        }
        for (auto* it = first; it != last; ++it) {
            if (it->frozen) continue;
            if (totalViolation == 0 || (totalViolation > 0 && it->violation > 0) ||
                (totalViolation < 0 && it->violation < 0))
                it->frozen = true;
        }
        if (totalViolation == 0) break;
    }
}

// 7. Determine the hypothetical cross size of each item: in a row its content height at its used width (no
// measuring when it stretches into a fixed single line), in a column its width.
void DetermineHypotheticalCrossSize(FlexContext& ctx) {
    for (auto& item : ctx.items) {
        if (!ctx.row) {
            item.hypotheticalCross = ColumnItemWidth(ctx, item, FlexedHeight(ctx, item), ctx.innerWidth);
            continue;
        }
        const float height = RowItemHeight(ctx, item);
        item.hypotheticalCross = Defined(height) ? height : item.ClampCross(MeasureItemHeight(ctx, item, item.targetMain));
    }
}

// 8. Calculate the cross size of each flex line.
void CalculateCrossSizeOfFlexLines(FlexContext& ctx) {
    if (!ctx.wrap && Defined(ctx.innerCross)) {
        ctx.lines[0].crossSize = ctx.innerCross;
        return;
    }
    for (auto& line : ctx.lines) {
        float m = 0;
        for (int i = line.begin; i < line.end; ++i)
            m = std::max(m, ctx.items[i].hypotheticalCross + ctx.items[i].MarginCross());
        line.crossSize = m;
    }
}

// 9. Handle 'align-content: stretch'.
void HandleAlignContentStretch(FlexContext& ctx) {
    if (!ctx.wrap || ctx.style->alignContent != Align::Stretch || !Defined(ctx.innerCross)) return;
    float sum = 0;
    for (const auto& l : ctx.lines) sum += l.crossSize;
    float extra = ctx.innerCross - sum;
    if (extra <= 0 || ctx.lines.empty()) return;
    for (auto& l : ctx.lines) l.crossSize += extra / static_cast<float>(ctx.lines.size());
}

// 11. Determine the used cross size of each item. In a wrapping column an item that does not stretch
// shrinks to fit its line (which is wider than the container when another item is).
void DetermineUsedCrossSize(FlexContext& ctx) {
    for (const auto& line : ctx.lines) {
        for (int i = line.begin; i < line.end; ++i) {
            FlexItem& item = ctx.items[i];
            if (item.stretches) item.crossSize = item.ClampCross(line.crossSize - item.MarginCross());
            else if (!ctx.row && ctx.wrap) item.crossSize = ColumnItemWidth(ctx, item, FlexedHeight(ctx, item), line.crossSize);
            else item.crossSize = item.hypotheticalCross;
        }
    }
}

// 12. Distribute any remaining free space (auto margins, then justify-content).
void DistributeRemainingFreeSpace(FlexContext& ctx) {
    for (auto& line : ctx.lines) {
        const int count = line.end - line.begin;
        if (count == 0) continue;
        float used = 0;
        int autoMargins = 0;
        for (int i = line.begin; i < line.end; ++i) {
            const FlexItem& it = ctx.items[i];
            used += it.targetMain + it.MarginMain();
            autoMargins += (it.autoMainStart ? 1 : 0) + (it.autoMainEnd ? 1 : 0);
        }
        const float free = ctx.innerMain - used;
        float offset = 0, between = 0, autoShare = 0;
        if (free > 0 && autoMargins > 0) {
            autoShare = free / static_cast<float>(autoMargins);
        } else {
            Justify j = ctx.style->justifyContent;
            // Distributed alignments fall back: space-between to flex-start; space-around and space-evenly
            // to a safe centre, which puts overflowing items at the start edge (left or top, the main-end
            // edge of a reverse direction).
            bool safeStart = false;
            if (j == Justify::SpaceBetween && (free < 0 || count == 1)) j = Justify::FlexStart;
            if (j == Justify::SpaceAround || j == Justify::SpaceEvenly) {
                if (free < 0) safeStart = true;
                else if (count == 1) j = Justify::Center;
            }
            if (safeStart) {
                offset = ctx.reverse ? free : 0;
            } else switch (j) {
                case Justify::FlexStart: break;
                case Justify::FlexEnd: offset = free; break;
                case Justify::Center: offset = free / 2; break;
                case Justify::SpaceBetween: between = free / static_cast<float>(count - 1); break;
                case Justify::SpaceAround:
                    between = free / static_cast<float>(count);
                    offset = between / 2;
                    break;
                case Justify::SpaceEvenly:
                    between = free / static_cast<float>(count + 1);
                    offset = between;
                    break;
            }
        }
        float pos = offset;
        for (int i = line.begin; i < line.end; ++i) {
            FlexItem& it = ctx.items[i];
            pos += it.marginMainStart + (it.autoMainStart ? autoShare : 0);
            it.mainPos = pos;
            pos += it.targetMain + it.marginMainEnd + (it.autoMainEnd ? autoShare : 0) + between;
        }
    }
}

// 13-14. Resolve cross-axis auto margins and align each item in its line (align-self).
void AlignItemsAlongCrossAxis(FlexContext& ctx) {
    for (const auto& line : ctx.lines) {
        for (int i = line.begin; i < line.end; ++i) {
            FlexItem& it = ctx.items[i];
            float free = line.crossSize - it.crossSize - it.MarginCross();
            float offset = 0;
            if (it.autoCrossStart || it.autoCrossEnd) {
                if (free > 0) offset = it.autoCrossStart && it.autoCrossEnd ? free / 2 : (it.autoCrossStart ? free : 0);
            } else {
                switch (it.alignSelf) {
                    case Align::FlexEnd: offset = free; break;
                    case Align::Center: offset = free / 2; break;
                    default: break;
                }
            }
            it.crossPos = line.crossPos + it.marginCrossStart + offset;
        }
    }
}

// 15. Determine the flex container's used cross size.
void DetermineContainerCrossSize(FlexContext& ctx) {
    if (Defined(ctx.innerCross)) return;
    float sum = 0;
    for (const auto& l : ctx.lines) sum += l.crossSize;
    ctx.innerCross = sum;
}

// 16. Align all flex lines (align-content); a single-line container's line fills it.
void AlignFlexLines(FlexContext& ctx) {
    if (!ctx.wrap) {
        ctx.lines[0].crossSize = ctx.innerCross;
        ctx.lines[0].crossPos = 0;
        return;
    }
    float sum = 0;
    for (const auto& l : ctx.lines) sum += l.crossSize;
    const float free = ctx.innerCross - sum;
    const float n = static_cast<float>(ctx.lines.size());
    float offset = 0, between = 0;
    // Overflowing lines of space-around and space-evenly go to the start edge (left or top, the
    // cross-end edge under wrap-reverse); space-between falls back to flex-start.
    const float safeStart = ctx.wrapReverse ? free : 0;
    switch (ctx.style->alignContent) {
        case Align::FlexEnd: offset = free; break;
        case Align::Center: offset = free / 2; break;
        case Align::SpaceBetween: between = (free > 0 && n > 1) ? free / (n - 1) : 0; break;
        case Align::SpaceAround:
            if (free > 0) {
                between = free / n;
                offset = between / 2;
            } else {
                offset = safeStart;
            }
            break;
        case Align::SpaceEvenly:
            if (free > 0) {
                between = free / (n + 1);
                offset = between;
            } else {
                offset = safeStart;
            }
            break;
        default: break;
    }
    float pos = offset;
    for (auto& l : ctx.lines) {
        l.crossPos = pos;
        pos += l.crossSize + between;
    }
}

void RunFlexAlgorithm(FlexContext& ctx) {
    GenerateFlexItems(ctx);
    DetermineAvailableSpace(ctx);
    DetermineFlexBaseSizeAndHypotheticalMainSize(ctx);
    DetermineMainSizeOfContainer(ctx);
    // A column's height is its main size: measuring it needs no more.
    if (!ctx.performLayout && !ctx.row) return;
    CollectFlexItemsIntoFlexLines(ctx);
    for (auto& line : ctx.lines) ResolveFlexibleLengths(ctx, line);
    DetermineHypotheticalCrossSize(ctx);
    CalculateCrossSizeOfFlexLines(ctx);
    HandleAlignContentStretch(ctx);
    DetermineContainerCrossSize(ctx);
    if (!ctx.performLayout) return;
    AlignFlexLines(ctx);
    DetermineUsedCrossSize(ctx);
    DistributeRemainingFreeSpace(ctx);
    AlignItemsAlongCrossAxis(ctx);
}

}  // namespace ui::flex
