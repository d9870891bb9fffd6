// Flex layout steps, numbered as in the CSS Flexible Box Layout algorithm.
// Defaults (a game UI toolkit's, not the web's): display flex, flex-direction column, flex-grow 0,
// flex-shrink 1, flex-basis auto, align-items stretch, align-content flex-start, justify-content flex-start,
// no wrap, position relative, border-box sizing, minimum sizes 0.
// Deviations from the web, as a game UI toolkit does it: minimum sizes default to 0
// (no automatic content minimum), sizes are border-box, no baseline alignment, no visibility: collapse,
// and a column container with an auto height takes its content's height (no fit to the available height).
#include <algorithm>

#include "ui/Element.h"
#include "ui/layout/FlexItem.h"
#include "ui/layout/FlexLayout.h"

namespace ui::flex {

namespace {

float ResolveOr(const Length& l, float base, float fallback) {
    float v = l.Resolve(base);
    return Defined(v) ? v : fallback;
}

float MaxOrInf(const Length& l, float base) { return l.IsAuto() ? kInf : ResolveOr(l, base, kInf); }

// Measures an item's border box with its main size given (or NaN) and its cross size given (or NaN).
Vec2 MeasureItem(const FlexContext& ctx, const FlexItem& item, float main, float cross) {
    float availMain = Defined(ctx.innerMain) ? ctx.innerMain : ctx.availMain;
    float availCross = Defined(ctx.innerCross) ? ctx.innerCross : ctx.availCross;
    availMain = Defined(availMain) ? std::max(0.0f, availMain - item.MarginMain()) : kNaN;
    availCross = Defined(availCross) ? std::max(0.0f, availCross - item.MarginCross()) : kNaN;
    MeasureKey key{};
    key.width = Canon(ctx.row ? main : cross);
    key.height = Canon(ctx.row ? cross : main);
    key.availableWidth = Canon(ctx.row ? availMain : availCross);
    key.availableHeight = Canon(ctx.row ? availCross : availMain);
    key.percentBaseWidth = Canon(ctx.baseWidth);
    key.percentBaseHeight = Canon(ctx.baseHeight);
    return FlexLayout::Measure(*item.element, key);
}

}  // namespace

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
        // Margin percentages refer to the containing block's width, on both axes.
        const float mb = ctx.baseWidth;
        const Length& ms = ctx.row ? s.marginLeft : s.marginTop;
        const Length& me = ctx.row ? s.marginRight : s.marginBottom;
        const Length& cs = ctx.row ? s.marginTop : s.marginLeft;
        const Length& ce = ctx.row ? s.marginBottom : s.marginRight;
        item.autoMainStart = ms.IsAuto();
        item.autoMainEnd = me.IsAuto();
        item.autoCrossStart = cs.IsAuto();
        item.autoCrossEnd = ce.IsAuto();
        item.marginMainStart = ResolveOr(ms, mb, 0);
        item.marginMainEnd = ResolveOr(me, mb, 0);
        item.marginCrossStart = ResolveOr(cs, mb, 0);
        item.marginCrossEnd = ResolveOr(ce, mb, 0);
        const float wb = ctx.baseWidth, hb = ctx.baseHeight;
        float minW = ResolveOr(s.minWidth, wb, 0), minH = ResolveOr(s.minHeight, hb, 0);
        float maxW = MaxOrInf(s.maxWidth, wb), maxH = MaxOrInf(s.maxHeight, hb);
        item.minMain = ctx.row ? minW : minH;
        item.maxMain = ctx.row ? maxW : maxH;
        item.minCross = ctx.row ? minH : minW;
        item.maxCross = ctx.row ? maxH : maxW;
        item.definiteCross = ctx.row ? s.height.Resolve(hb) : s.width.Resolve(wb);
        item.alignSelf = s.alignSelf == Align::Auto ? alignItems : s.alignSelf;
        ctx.items.push_back(item);
    }
}

// 2. Determine the available main and cross space for the items.
void DetermineAvailableSpace(FlexContext& ctx) {
    if (Defined(ctx.innerMain)) ctx.availMain = ctx.innerMain;
    if (Defined(ctx.innerCross)) ctx.availCross = ctx.innerCross;
}

// 3. Determine the flex base size and hypothetical main size of each item.
void DetermineFlexBaseSizeAndHypotheticalMainSize(FlexContext& ctx) {
    for (auto& item : ctx.items) {
        const BoxStyle& s = *item.style;
        const Length& basis = s.flexBasis.IsAuto() ? (ctx.row ? s.width : s.height) : s.flexBasis;
        float base = basis.Resolve(ctx.MainBase());
        if (!Defined(base)) {
            // Content size: measured with the cross size it will have when stretched into a definite line.
            float cross = item.definiteCross;
            if (!Defined(cross) && item.Stretches() && !ctx.wrap && Defined(ctx.innerCross))
                cross = Clamp(ctx.innerCross - item.MarginCross(), item.minCross, item.maxCross);
            Vec2 size = MeasureItem(ctx, item, kNaN, cross);
            base = ctx.row ? size.x : size.y;
        }
        item.flexBaseSize = std::max(0.0f, base);
        item.hypotheticalMain = Clamp(item.flexBaseSize, item.minMain, item.maxMain);
    }
}

// 4. Determine the main size of the flex container.
void DetermineMainSizeOfContainer(FlexContext& ctx) {
    if (Defined(ctx.innerMain)) return;
    float sum = 0;
    for (const auto& item : ctx.items) sum += item.hypotheticalMain + item.MarginMain();
    // A row fits its available width (text wraps, items shrink); a column grows to its content.
    if (ctx.row && Defined(ctx.availMain) && sum > ctx.availMain) sum = ctx.availMain;
    ctx.innerMain = Clamp(sum, ctx.minInnerMain, ctx.maxInnerMain);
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
    if (n > 0 || ctx.lines.empty()) ctx.lines.push_back({begin, n});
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
            sumScaledShrink += it->style->flexShrink * it->flexBaseSize;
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
                float ratio = it->style->flexShrink * it->flexBaseSize / sumScaledShrink;
                it->targetMain = it->flexBaseSize - std::fabs(remaining) * ratio;
            } else {
                it->targetMain = it->flexBaseSize;
            }
        }
        // Fix min/max violations and freeze.
        float totalViolation = 0;
        for (auto* it = first; it != last; ++it) {
            if (it->frozen) continue;
            float clamped = std::max(0.0f, Clamp(it->targetMain, it->minMain, it->maxMain));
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

// 7. Determine the hypothetical cross size of each item.
void DetermineHypotheticalCrossSize(FlexContext& ctx) {
    for (auto& item : ctx.items) {
        if (Defined(item.definiteCross)) {
            item.hypotheticalCross = Clamp(item.definiteCross, item.minCross, item.maxCross);
        } else if (item.Stretches() && !ctx.wrap && Defined(ctx.innerCross)) {
            // Stretched into a definite single line: no need to measure.
            item.hypotheticalCross = Clamp(ctx.innerCross - item.MarginCross(), item.minCross, item.maxCross);
        } else {
            Vec2 size = MeasureItem(ctx, item, item.targetMain, kNaN);
            item.hypotheticalCross = Clamp(ctx.row ? size.y : size.x, item.minCross, item.maxCross);
        }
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
    if (!ctx.wrap) ctx.lines[0].crossSize = Clamp(ctx.lines[0].crossSize, ctx.minInnerCross, ctx.maxInnerCross);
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

// 11. Determine the used cross size of each item.
void DetermineUsedCrossSize(FlexContext& ctx) {
    for (const auto& line : ctx.lines) {
        for (int i = line.begin; i < line.end; ++i) {
            FlexItem& item = ctx.items[i];
            item.crossSize = item.Stretches()
                                 ? Clamp(line.crossSize - item.MarginCross(), item.minCross, item.maxCross)
                                 : item.hypotheticalCross;
            item.crossSize = std::max(0.0f, item.crossSize);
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
        float free = ctx.innerMain - used;
        float offset = 0, between = 0, autoShare = 0;
        if (free > 0 && autoMargins > 0) {
            autoShare = free / static_cast<float>(autoMargins);
        } else {
            Justify j = ctx.style->justifyContent;
            // Negative free space: distributed alignments fall back to start or centre.
            if (free < 0 && j == Justify::SpaceBetween) j = Justify::FlexStart;
            if (free < 0 && (j == Justify::SpaceAround || j == Justify::SpaceEvenly)) j = Justify::Center;
            switch (j) {
                case Justify::FlexStart: break;
                case Justify::FlexEnd: offset = free; break;
                case Justify::Center: offset = free / 2; break;
                case Justify::SpaceBetween: between = count > 1 ? free / static_cast<float>(count - 1) : 0; break;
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
            it.mainPos = ctx.reverse ? ctx.innerMain - pos - it.targetMain : pos;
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
    if (Defined(ctx.innerCross)) {
        ctx.usedCross = ctx.innerCross;
        return;
    }
    float sum = 0;
    for (const auto& l : ctx.lines) sum += l.crossSize;
    ctx.usedCross = Clamp(sum, ctx.minInnerCross, ctx.maxInnerCross);
}

// 16. Align all flex lines (align-content); a single-line container's line fills it.
void AlignFlexLines(FlexContext& ctx) {
    if (!ctx.wrap) {
        ctx.lines[0].crossSize = ctx.usedCross;
        ctx.lines[0].crossPos = 0;
        return;
    }
    float sum = 0;
    for (const auto& l : ctx.lines) sum += l.crossSize;
    float free = ctx.usedCross - sum;
    const float n = static_cast<float>(ctx.lines.size());
    float offset = 0, between = 0;
    switch (ctx.style->alignContent) {
        case Align::FlexEnd: offset = free; break;
        case Align::Center: offset = free / 2; break;
        case Align::SpaceBetween: between = (free > 0 && n > 1) ? free / (n - 1) : 0; break;
        case Align::SpaceAround:
            if (free > 0) {
                between = free / n;
                offset = between / 2;
            } else {
                offset = free / 2;
            }
            break;
        default: break;
    }
    float pos = offset;
    for (auto& l : ctx.lines) {
        l.crossPos = ctx.wrapReverse ? ctx.usedCross - pos - l.crossSize : pos;
        pos += l.crossSize + between;
    }
}

void RunFlexAlgorithm(FlexContext& ctx) {
    GenerateFlexItems(ctx);
    DetermineAvailableSpace(ctx);
    DetermineFlexBaseSizeAndHypotheticalMainSize(ctx);
    DetermineMainSizeOfContainer(ctx);
    CollectFlexItemsIntoFlexLines(ctx);
    for (auto& line : ctx.lines) ResolveFlexibleLengths(ctx, line);
    DetermineHypotheticalCrossSize(ctx);
    CalculateCrossSizeOfFlexLines(ctx);
    HandleAlignContentStretch(ctx);
    DetermineUsedCrossSize(ctx);
    DetermineContainerCrossSize(ctx);
    ctx.usedMain = ctx.innerMain;
    if (!ctx.performLayout) return;
    AlignFlexLines(ctx);
    // Stretched items follow their line's final size.
    DetermineUsedCrossSize(ctx);
    DistributeRemainingFreeSpace(ctx);
    AlignItemsAlongCrossAxis(ctx);
}

}  // namespace ui::flex
