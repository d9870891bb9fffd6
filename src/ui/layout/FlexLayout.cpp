#include "ui/layout/FlexLayout.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/Element.h"
#include "ui/Panel.h"
#include "ui/layout/FlexItem.h"

namespace ui {

using namespace flex;

namespace {

float Px(const Length& l, float base) {
    float v = l.Resolve(base);
    return Defined(v) ? v : 0.0f;
}

// Padding percentages refer to the containing block's width.
Edges PaddingOf(const BoxStyle& s, float baseWidth) {
    return {Px(s.paddingLeft, baseWidth), Px(s.paddingTop, baseWidth), Px(s.paddingRight, baseWidth),
            Px(s.paddingBottom, baseWidth)};
}

Edges BorderOf(const BoxStyle& s) {
    return {s.borderLeftWidth, s.borderTopWidth, s.borderRightWidth, s.borderBottomWidth};
}

struct SizeLimits {
    float minW, maxW, minH, maxH;
};

SizeLimits LimitsOf(const BoxStyle& s, float baseW, float baseH) {
    SizeLimits l{Px(s.minWidth, baseW), kInf, Px(s.minHeight, baseH), kInf};
    if (!s.maxWidth.IsAuto()) {
        float v = s.maxWidth.Resolve(baseW);
        if (Defined(v)) l.maxW = v;
    }
    if (!s.maxHeight.IsAuto()) {
        float v = s.maxHeight.Resolve(baseH);
        if (Defined(v)) l.maxH = v;
    }
    return l;
}

void SetupContext(FlexContext& ctx, Element& e, float innerW, float innerH, float availW, float availH,
                  const SizeLimits& lim, const Edges& pb) {
    const BoxStyle& s = e.Resolved().box;
    ctx.container = &e;
    ctx.style = &s;
    ctx.row = IsRow(s.flexDirection);
    ctx.reverse = IsReverse(s.flexDirection);
    ctx.wrap = s.flexWrap != Wrap::NoWrap;
    ctx.wrapReverse = s.flexWrap == Wrap::WrapReverse;
    ctx.innerMain = ctx.row ? innerW : innerH;
    ctx.innerCross = ctx.row ? innerH : innerW;
    ctx.availMain = ctx.row ? availW : availH;
    ctx.availCross = ctx.row ? availH : availW;
    float minIW = std::max(0.0f, lim.minW - pb.Horizontal()), maxIW = std::max(0.0f, lim.maxW - pb.Horizontal());
    float minIH = std::max(0.0f, lim.minH - pb.Vertical()), maxIH = std::max(0.0f, lim.maxH - pb.Vertical());
    ctx.minInnerMain = ctx.row ? minIW : minIH;
    ctx.maxInnerMain = ctx.row ? maxIW : maxIH;
    ctx.minInnerCross = ctx.row ? minIH : minIW;
    ctx.maxInnerCross = ctx.row ? maxIH : maxIW;
    ctx.baseWidth = innerW;
    ctx.baseHeight = innerH;
}

// Flex contexts reused per nesting depth, so a layout pass does not allocate item lists (main thread only).
class ContextLease {
public:
    ContextLease() {
        static std::vector<std::unique_ptr<FlexContext>> pool;
        static size_t depth = 0;
        poolRef = &pool;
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
    std::vector<std::unique_ptr<FlexContext>>* poolRef;
    size_t* depthRef;
};

bool HasInFlowChildren(const Element& e) {
    for (const auto& c : e.HierarchyChildren()) {
        const BoxStyle& s = c->Resolved().box;
        if (s.display != DisplayStyle::None && s.position != Position::Absolute) return true;
    }
    return false;
}

void SetChildRect(Element& child, const Rect& r) {
    LayoutState& ls = child.LayoutData();
    ls.rect = r;
    if (!(r == ls.reportedRect) || ls.displayToggled || ls.reparented) {
        if (Panel* p = child.GetPanel()) p->QueueGeometryChanged(child);
    }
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

// Absolutely positioned children: placed against the padding box by their insets; without insets
// on an axis they sit where the container's justify/align would put them.
void LayoutAbsolutelyPositionedChildren(Element& e, float width, float height, const Edges& pad, const Edges& border) {
    const BoxStyle& cs = e.Resolved().box;
    const bool row = IsRow(cs.flexDirection);
    const float cbW = std::max(0.0f, width - border.Horizontal());
    const float cbH = std::max(0.0f, height - border.Vertical());
    const float innerW = std::max(0.0f, cbW - pad.Horizontal()), innerH = std::max(0.0f, cbH - pad.Vertical());
    for (const auto& childPtr : e.HierarchyChildren()) {
        Element& child = *childPtr;
        const BoxStyle& s = child.Resolved().box;
        if (s.display == DisplayStyle::None || s.position != Position::Absolute) continue;
        Edges m{Px(s.marginLeft, cbW), Px(s.marginTop, cbW), Px(s.marginRight, cbW), Px(s.marginBottom, cbW)};
        float l = s.left.Resolve(cbW), r = s.right.Resolve(cbW), t = s.top.Resolve(cbH), b = s.bottom.Resolve(cbH);
        float w = s.width.Resolve(cbW), h = s.height.Resolve(cbH);
        if (!Defined(w) && Defined(l) && Defined(r)) w = std::max(0.0f, cbW - l - r - m.Horizontal());
        if (!Defined(h) && Defined(t) && Defined(b)) h = std::max(0.0f, cbH - t - b - m.Vertical());
        MeasureKey key{Canon(w), Canon(h), Canon(cbW - m.Horizontal()), Canon(cbH - m.Vertical()), Canon(cbW), Canon(cbH)};
        Vec2 size = FlexLayout::Measure(child, key);
        float x, y;
        auto staticPos = [](float start, float free, int mode) {
            return mode == 1 ? start + free / 2 : (mode == 2 ? start + free : start);
        };
        auto justifyMode = [&] {
            return cs.justifyContent == Justify::Center ? 1 : (cs.justifyContent == Justify::FlexEnd ? 2 : 0);
        };
        auto alignMode = [&] {
            Align a = s.alignSelf == Align::Auto ? cs.alignItems : s.alignSelf;
            return a == Align::Center ? 1 : (a == Align::FlexEnd ? 2 : 0);
        };
        if (Defined(l)) x = border.left + l + m.left;
        else if (Defined(r)) x = border.left + cbW - r - m.right - size.x;
        else x = border.left + m.left + staticPos(pad.left, innerW - size.x - m.Horizontal(), row ? justifyMode() : alignMode());
        if (Defined(t)) y = border.top + t + m.top;
        else if (Defined(b)) y = border.top + cbH - b - m.bottom - size.y;
        else y = border.top + m.top + staticPos(pad.top, innerH - size.y - m.Vertical(), row ? alignMode() : justifyMode());
        SetChildRect(child, {x, y, size.x, size.y});
        FlexLayout::Layout(child, size.x, size.y, cbW, cbH);
    }
}

}  // namespace

Vec2 FlexLayout::Measure(Element& e, const MeasureKey& key) {
    LayoutState& ls = e.LayoutData();
    for (int i = 0; i < ls.cacheCount; ++i)
        if (ls.keys[i] == key) return ls.sizes[i];

    const BoxStyle& s = e.Resolved().box;
    const Edges pad = PaddingOf(s, key.percentBaseWidth), border = BorderOf(s);
    Edges pb{pad.left + border.left, pad.top + border.top, pad.right + border.right, pad.bottom + border.bottom};
    const SizeLimits lim = LimitsOf(s, key.percentBaseWidth, key.percentBaseHeight);
    float w = Defined(key.width) ? key.width : s.width.Resolve(key.percentBaseWidth);
    float h = Defined(key.height) ? key.height : s.height.Resolve(key.percentBaseHeight);
    if (Defined(w)) w = std::max(Clamp(w, lim.minW, lim.maxW), pb.Horizontal());
    if (Defined(h)) h = std::max(Clamp(h, lim.minH, lim.maxH), pb.Vertical());

    if (!Defined(w) || !Defined(h)) {
        float innerW = Defined(w) ? std::max(0.0f, w - pb.Horizontal()) : kNaN;
        float innerH = Defined(h) ? std::max(0.0f, h - pb.Vertical()) : kNaN;
        float availW = key.availableWidth, availH = key.availableHeight;
        if (Defined(availW) || lim.maxW < kInf) availW = std::fmin(Defined(availW) ? availW : kInf, lim.maxW);
        if (Defined(availH) || lim.maxH < kInf) availH = std::fmin(Defined(availH) ? availH : kInf, lim.maxH);
        float availIW = Defined(availW) && availW < kInf ? std::max(0.0f, availW - pb.Horizontal()) : kNaN;
        float availIH = Defined(availH) && availH < kInf ? std::max(0.0f, availH - pb.Vertical()) : kNaN;
        Vec2 content{0, 0};
        if (e.HasMeasure()) {
            MeasureRequest req;
            if (Defined(innerW)) req = {innerW, MeasureMode::Exactly};
            else if (Defined(availIW)) req = {availIW, MeasureMode::AtMost};
            if (Defined(innerH)) { req.height = innerH; req.heightMode = MeasureMode::Exactly; }
            else if (Defined(availIH)) { req.height = availIH; req.heightMode = MeasureMode::AtMost; }
            content = e.MeasureContent(req);
        }
        if (HasInFlowChildren(e)) {
            ContextLease lease;
            FlexContext& ctx = *lease;
            SetupContext(ctx, e, innerW, innerH, availIW, availIH, lim, pb);
            RunFlexAlgorithm(ctx);
            float cw = ctx.row ? ctx.usedMain : ctx.usedCross;
            float ch = ctx.row ? ctx.usedCross : ctx.usedMain;
            content.x = std::max(content.x, cw);
            content.y = std::max(content.y, ch);
        }
        if (!Defined(w)) w = Clamp(content.x + pb.Horizontal(), lim.minW, lim.maxW);
        if (!Defined(h)) h = Clamp(content.y + pb.Vertical(), lim.minH, lim.maxH);
    }
    Vec2 result{w, h};
    int slot = ls.cacheCount < LayoutState::kCacheSize ? ls.cacheCount++ : ls.nextSlot;
    if (ls.cacheCount == LayoutState::kCacheSize) ls.nextSlot = (slot + 1) % LayoutState::kCacheSize;
    ls.keys[slot] = key;
    ls.sizes[slot] = result;
    return result;
}

void FlexLayout::Layout(Element& e, float width, float height, float baseWidth, float baseHeight) {
    LayoutState& ls = e.LayoutData();
    if (!ls.dirty && ls.laidOutWidth == width && ls.laidOutHeight == height && ls.laidOutBaseWidth == baseWidth &&
        ls.laidOutBaseHeight == baseHeight)
        return;
    const BoxStyle& s = e.Resolved().box;
    const Edges pad = PaddingOf(s, baseWidth), border = BorderOf(s);
    ls.padding = pad;
    ls.border = border;
    const Edges pb{pad.left + border.left, pad.top + border.top, pad.right + border.right, pad.bottom + border.bottom};
    const float innerW = std::max(0.0f, width - pb.Horizontal());
    const float innerH = std::max(0.0f, height - pb.Vertical());

    for (const auto& c : e.HierarchyChildren()) {
        if (c->Resolved().box.display == DisplayStyle::None) SetChildRect(*c, {0, 0, 0, 0});
    }
    if (HasInFlowChildren(e)) {
        ContextLease lease;
        FlexContext& ctx = *lease;
        SetupContext(ctx, e, innerW, innerH, innerW, innerH, LimitsOf(s, baseWidth, baseHeight), pb);
        ctx.performLayout = true;
        RunFlexAlgorithm(ctx);
        for (const auto& item : ctx.items) {
            float w = ctx.row ? item.targetMain : item.crossSize;
            float h = ctx.row ? item.crossSize : item.targetMain;
            float x = pb.left + (ctx.row ? item.mainPos : item.crossPos);
            float y = pb.top + (ctx.row ? item.crossPos : item.mainPos);
            Vec2 off = RelativeOffset(*item.style, innerW, innerH);
            SetChildRect(*item.element, {x + off.x, y + off.y, w, h});
            Layout(*item.element, w, h, innerW, innerH);
        }
    }
    LayoutAbsolutelyPositionedChildren(e, width, height, pad, border);

    ls.dirty = false;
    ls.laidOutWidth = width;
    ls.laidOutHeight = height;
    ls.laidOutBaseWidth = baseWidth;
    ls.laidOutBaseHeight = baseHeight;
}

void FlexLayout::LayoutRoot(Element& root, float width, float height) {
    SetChildRect(root, {0, 0, width, height});
    Layout(root, width, height, width, height);
}

}  // namespace ui
