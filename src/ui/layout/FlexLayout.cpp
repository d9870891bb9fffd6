#include "ui/layout/FlexLayout.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/Element.h"
#include "ui/Panel.h"
#include "ui/layout/AbsoluteLayout.h"
#include "ui/layout/FlexItem.h"

namespace ui {

using namespace flex;

namespace {

// Flex contexts reused per nesting depth, so a layout pass does not allocate item lists (main thread only).
class ContextLease {
public:
    ContextLease() {
        static std::vector<std::unique_ptr<FlexContext>> pool;
        static size_t depth = 0;
        depthRef = &depth;
        if (depth == pool.size()) pool.push_back(std::make_unique<FlexContext>());
        ctx = pool[depth++].get();
        auto items = std::move(ctx->items);
        auto lines = std::move(ctx->lines);
        *ctx = FlexContext{};
        ctx->items = std::move(items);
        ctx->lines = std::move(lines);
    }
    ~ContextLease() { --*depthRef; }
    ContextLease(const ContextLease&) = delete;
    ContextLease& operator=(const ContextLease&) = delete;
    FlexContext& operator*() { return *ctx; }

private:
    FlexContext* ctx;
    size_t* depthRef;
};

bool InFlow(const BoxStyle& s) { return s.display != DisplayStyle::None && s.position != Position::Absolute; }

bool HasInFlowChildren(const Element& e) {
    for (const auto& c : e.HierarchyChildren())
        if (InFlow(c->Resolved().box)) return true;
    return false;
}

void SetupContext(FlexContext& ctx, Element& e, float innerWidth, float innerHeight) {
    const BoxStyle& s = e.Resolved().box;
    ctx.container = &e;
    ctx.style = &s;
    ctx.row = IsRow(s.flexDirection);
    ctx.reverse = IsReverse(s.flexDirection);
    ctx.wrap = s.flexWrap != Wrap::NoWrap;
    ctx.wrapReverse = s.flexWrap == Wrap::WrapReverse;
    ctx.innerWidth = innerWidth;
    ctx.innerHeight = innerHeight;
}

// Relative offsets move an item after layout without affecting its siblings.
Vec2 RelativeOffset(const BoxStyle& s, float baseW, float baseH) {
    Vec2 o{0, 0};
    if (s.position != Position::Relative) return o;
    float l = s.left.Resolve(baseW), r = s.right.Resolve(baseW);
    float t = s.top.Resolve(baseH), b = s.bottom.Resolve(baseH);
    if (Defined(l)) o.x = l;
    else if (Defined(r)) o.x = -r;
    if (Defined(t)) o.y = t;
    else if (Defined(b)) o.y = -b;
    return o;
}

// Widths an item adds to its container's intrinsic widths: its own width when fixed in pixels, else its
// content's, within its limits, plus its margins (percentages of the unknown width count as auto or 0).
// Along a row the item's flex base size also bounds its max-content contribution: from above when it cannot
// grow, from below when it cannot shrink.
ContentWidths Contribution(Element& child, const BoxMetrics& b, float innerHeight, bool alongRow, bool wrapping) {
    const BoxStyle& s = child.Resolved().box;
    const float pb = b.PaddingBorderH();
    ContentWidths c;
    if (Defined(b.width)) {
        c.minContent = c.maxContent = b.width;
    } else {
        const ContentWidths content = FlexLayout::MeasureContentWidths(child, innerHeight);
        c.minContent = content.minContent + pb;
        c.maxContent = content.maxContent + pb;
    }
    if (alongRow) {
        float base = s.flexBasis.IsAuto() ? b.width : s.flexBasis.Resolve(kNaN);
        if (Defined(base)) {
            base = std::max(base, pb);
            for (float* v : {&c.minContent, &c.maxContent}) {
                if (v == &c.minContent && wrapping) continue;
                if (s.flexGrow <= 0) *v = std::min(*v, base);
                if (s.flexShrink <= 0) *v = std::max(*v, base);
            }
        }
    }
    c.minContent = b.ClampWidth(c.minContent) + b.margin.Horizontal();
    c.maxContent = b.ClampWidth(c.maxContent) + b.margin.Horizontal();
    return c;
}

// An item's outer hypothetical height in a wrapping column sized from its content, at a border-box width.
float IntrinsicOuterHeight(Element& child, const BoxMetrics& b, float containerInnerHeight, float outerWidth) {
    const BoxStyle& s = child.Resolved().box;
    float base = s.flexBasis.IsAuto() ? b.height : s.flexBasis.Resolve(containerInnerHeight);
    if (!Defined(base)) base = FlexLayout::MeasureHeight(child, HeightKey(s, b, outerWidth - b.margin.Horizontal(), kNaN));
    return b.ClampHeight(base) + b.margin.Vertical();
}

// Intrinsic widths of the content box at a content-box height, when known. A wrapping column depends on its
// height (it sets its lines side by side), self-measuring content may (an image keeps its aspect), and so does
// a box whose children take their height from it.
ContentWidths ComputeContentWidths(Element& e, float innerHeight, bool& dependsOnHeight) {
    ContentWidths result;
    dependsOnHeight = false;
    if (e.HasMeasure()) {
        MeasureRequest req;
        if (Defined(innerHeight)) {
            req.height = innerHeight;
            req.heightMode = MeasureMode::Exactly;
        }
        result.maxContent = e.MeasureContent(req).x;
        result.minContent = std::min(e.MinContentWidth(req), result.maxContent);
        dependsOnHeight = true;
    }
    const BoxStyle& s = e.Resolved().box;
    const bool row = IsRow(s.flexDirection);
    const bool wrap = s.flexWrap != Wrap::NoWrap;
    float lineLength = kInf;
    if (!row && wrap) {
        dependsOnHeight = true;
        if (Defined(innerHeight)) {
            lineLength = innerHeight;
        } else {
            // Sized from its content: its lines break at its own height, or its maximum height, in pixels.
            const BoxMetrics own = ResolveBox(s, kNaN, kNaN);
            const float length = Defined(own.height) ? own.ClampHeight(own.height) : own.maxHeight;
            lineLength = std::max(0.0f, length - own.PaddingBorderV());
        }
    }
    float minSum = 0, minMax = 0, maxSum = 0, maxMax = 0;
    float lineUsed = 0, lineMax = 0;
    bool lineEmpty = true;
    const Align alignItems = s.alignItems == Align::Auto ? Align::Stretch : s.alignItems;
    for (const auto& c : e.HierarchyChildren()) {
        const BoxStyle& cs = c->Resolved().box;
        if (!InFlow(cs)) continue;
        const BoxMetrics b = ResolveBox(cs, kNaN, innerHeight);
        // A child's height follows this one's when it is a percentage of it or stretches across a row.
        const bool stretches = row && !wrap && cs.height.IsAuto() && !cs.marginTop.IsAuto() &&
                               !cs.marginBottom.IsAuto() &&
                               (cs.alignSelf == Align::Auto ? alignItems : cs.alignSelf) == Align::Stretch;
        float childHeight = b.height;
        if (!Defined(childHeight) && stretches && Defined(innerHeight)) childHeight = innerHeight - b.margin.Vertical();
        const float childInner = Defined(childHeight) ? b.ClampHeight(childHeight) - b.PaddingBorderV() : kNaN;
        const ContentWidths cw = Contribution(*c, b, childInner, row, wrap);
        if ((cs.height.IsPercent() || stretches) && !Defined(b.width) && c->LayoutData().contentWidthsDependOnHeight)
            dependsOnHeight = true;
        minSum += cw.minContent;
        minMax = std::max(minMax, cw.minContent);
        maxMax = std::max(maxMax, cw.maxContent);
        if (lineLength < kInf) {
            const float outer = IntrinsicOuterHeight(*c, b, innerHeight, cw.maxContent);
            if (!lineEmpty && lineUsed + outer > lineLength + 0.001f) {
                maxSum += lineMax;
                lineUsed = lineMax = 0;
            }
            lineEmpty = false;
            lineUsed += outer;
            lineMax = std::max(lineMax, cw.maxContent);
        } else {
            maxSum += cw.maxContent;
        }
    }
    if (lineLength < kInf) {
        // Its narrowest form is its widest item.
        result.minContent = std::max(result.minContent, minMax);
        result.maxContent = std::max(result.maxContent, maxSum + lineMax);
    } else {
        // A row lays its items side by side (a wrapping one can break after each); a column stacks them.
        result.minContent = std::max(result.minContent, row && !wrap ? minSum : minMax);
        result.maxContent = std::max(result.maxContent, row ? maxSum : maxMax);
    }
    result.maxContent = std::max(result.maxContent, result.minContent);
    return result;
}

}  // namespace

ContentWidths FlexLayout::MeasureContentWidths(Element& e, float innerHeight) {
    LayoutState& ls = e.LayoutData();
    if (!ls.contentWidthsValid) {
        ls.contentWidths = ComputeContentWidths(e, kNaN, ls.contentWidthsDependOnHeight);
        ls.contentWidthsValid = true;
    }
    if (!Defined(innerHeight) || !ls.contentWidthsDependOnHeight) return ls.contentWidths;
    bool dependsOnHeight = false;
    return ComputeContentWidths(e, std::max(0.0f, innerHeight), dependsOnHeight);
}

float FlexLayout::MeasureHeight(Element& e, const MeasureKey& key) {
    LayoutState& ls = e.LayoutData();
    for (int i = 0; i < ls.cacheCount; ++i)
        if (ls.keys[i] == key) return ls.heights[i];

    const BoxStyle& s = e.Resolved().box;
    const BoxMetrics b = ResolveBox(s, key.percentBaseWidth, kNaN);
    const float pbV = b.PaddingBorderV();
    const float innerW = std::max(0.0f, key.width - b.PaddingBorderH());
    float content = 0;
    if (e.HasMeasure()) {
        MeasureRequest req;
        req.width = innerW;
        req.widthMode = MeasureMode::Exactly;
        content = e.MeasureContent(req).y;
    }
    if (HasInFlowChildren(e)) {
        ContextLease lease;
        FlexContext& ctx = *lease;
        SetupContext(ctx, e, innerW, kNaN);
        ctx.lineLimit = std::max(0.0f, key.lineLimit - pbV);
        RunFlexAlgorithm(ctx);
        content = std::max(content, ctx.UsedHeight());
    }
    const float result = content + pbV;
    int slot = ls.cacheCount < LayoutState::kCacheSize ? ls.cacheCount++ : ls.nextSlot;
    if (ls.cacheCount == LayoutState::kCacheSize) ls.nextSlot = (slot + 1) % LayoutState::kCacheSize;
    ls.keys[slot] = key;
    ls.heights[slot] = result;
    return result;
}

void FlexLayout::Layout(Element& e, const LayoutInput& in) {
    LayoutState& ls = e.LayoutData();
    if (!ls.dirty && ls.laidOutWidth == in.width && ls.laidOutHeight == in.height &&
        ls.laidOutHeightDefinite == in.heightDefinite && ls.laidOutBaseWidth == in.baseWidth &&
        ls.laidOutBaseHeight == in.baseHeight)
        return;
    const BoxStyle& s = e.Resolved().box;
    const BoxMetrics b = ResolveBox(s, in.baseWidth, in.baseHeight);
    ls.padding = b.padding;
    ls.border = b.border;
    const Edges pb{b.padding.left + b.border.left, b.padding.top + b.border.top, b.padding.right + b.border.right,
                   b.padding.bottom + b.border.bottom};
    const float innerW = std::max(0.0f, in.width - pb.Horizontal());
    const float innerH = std::max(0.0f, in.height - pb.Vertical());

    for (const auto& c : e.HierarchyChildren()) {
        if (c->Resolved().box.display == DisplayStyle::None) flex::SetChildRect(*c, {0, 0, 0, 0});
    }
    if (HasInFlowChildren(e)) {
        ContextLease lease;
        FlexContext& ctx = *lease;
        SetupContext(ctx, e, innerW, innerH);
        ctx.heightDefinite = in.heightDefinite;
        ctx.performLayout = true;
        RunFlexAlgorithm(ctx);
        for (const auto& item : ctx.items) {
            const float mainSize = item.targetMain, crossSize = item.crossSize;
            const float main = ctx.reverse ? ctx.innerMain - item.mainPos - mainSize : item.mainPos;
            const float cross = ctx.wrapReverse ? ctx.innerCross - item.crossPos - crossSize : item.crossPos;
            LayoutInput child;
            child.width = ctx.row ? mainSize : crossSize;
            child.height = ctx.row ? crossSize : mainSize;
            // A stretched height is definite for the item's children, and so may a flexed one be.
            child.heightDefinite = ctx.row ? (Defined(item.definiteCross) || item.stretches)
                                           : FlexedHeightIsDefinite(ctx, item);
            child.baseWidth = innerW;
            child.baseHeight = ctx.BaseHeight();
            const float x = pb.left + (ctx.row ? main : cross);
            const float y = pb.top + (ctx.row ? cross : main);
            const Vec2 off = RelativeOffset(*item.style, innerW, ctx.BaseHeight());
            flex::SetChildRect(*item.element, {x + off.x, y + off.y, child.width, child.height});
            Layout(*item.element, child);
        }
    }
    flex::LayoutAbsolutelyPositionedChildren(e, {in.width, in.height}, b);

    ls.dirty = false;
    ls.laidOutWidth = in.width;
    ls.laidOutHeight = in.height;
    ls.laidOutHeightDefinite = in.heightDefinite;
    ls.laidOutBaseWidth = in.baseWidth;
    ls.laidOutBaseHeight = in.baseHeight;
}

void FlexLayout::LayoutRoot(Element& root, float width, float height) {
    flex::SetChildRect(root, {0, 0, width, height});
    Layout(root, {width, height, true, width, height});
}

}  // namespace ui
