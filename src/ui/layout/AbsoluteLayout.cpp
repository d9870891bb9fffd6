#include "ui/layout/AbsoluteLayout.h"

#include <algorithm>

#include "ui/Element.h"
#include "ui/Panel.h"
#include "ui/layout/FlexLayout.h"

namespace ui::flex {

namespace {

enum class Place { Start, Center, End };

float Offset(Place p, float free) { return p == Place::Start ? 0 : (p == Place::Center ? free / 2 : free); }

Place Flip(Place p, bool flip) {
    if (!flip) return p;
    return p == Place::Start ? Place::End : (p == Place::End ? Place::Start : p);
}

// Where justify-content puts a sole item: distributed values centre it, except space-between.
Place MainPlace(Justify j, bool reverse) {
    Place p = Place::Start;
    switch (j) {
        case Justify::FlexStart:
        case Justify::SpaceBetween: p = Place::Start; break;
        case Justify::Center:
        case Justify::SpaceAround:
        case Justify::SpaceEvenly: p = Place::Center; break;
        case Justify::FlexEnd: p = Place::End; break;
    }
    return Flip(p, reverse);
}

Place CrossPlace(Align a, bool wrapReverse) {
    Place p = a == Align::Center ? Place::Center : (a == Align::FlexEnd ? Place::End : Place::Start);
    return Flip(p, wrapReverse);
}

// One axis of an absolutely positioned box: its size and the offset of its border box in the padding box.
struct AxisInput {
    float containing = 0;            // padding-box size
    float start = kNaN, end = kNaN;  // insets
    float marginStart = 0, marginEnd = 0;
    bool autoStart = false, autoEnd = false;
    bool equalNegativeMargins = false;  // auto margins share a negative leftover too (the vertical axis)
    bool aligned = false;               // placed by its own alignment between the insets
    Place align = Place::Start;

    // The room the insets leave (never negative: insets wider than the containing block leave none).
    float Room() const {
        return std::max(0.0f, containing - (Defined(start) ? start : 0) - (Defined(end) ? end : 0));
    }
    float FixedMargins() const { return (autoStart ? 0 : marginStart) + (autoEnd ? 0 : marginEnd); }
};

// Aligns the margin box between both insets; one that does not fit covers that room and stays inside the
// containing block as far as it can, else starts where the two start.
float AlignOnAxis(const AxisInput& a, float size) {
    const float ms = a.autoStart ? 0 : a.marginStart, me = a.autoEnd ? 0 : a.marginEnd;
    const float start = a.start;
    // Insets wider than the containing block: the end one gives way.
    const float end = std::max(start, a.containing - a.end);
    const float outer = size + ms + me;
    float pos = start + Offset(a.align, end - start - outer);
    if (outer > end - start) {
        const float limitStart = std::min(0.0f, start), limitEnd = std::max(a.containing, end);
        if (outer <= limitEnd - limitStart) pos = Clamp(pos, std::max(end - outer, limitStart), std::min(start, limitEnd - outer));
        else pos = limitStart;
    }
    return pos + ms;
}

float PlaceOnAxis(const AxisInput& a, float size) {
    float ms = a.autoStart ? 0 : a.marginStart, me = a.autoEnd ? 0 : a.marginEnd;
    const bool bothInsets = Defined(a.start) && Defined(a.end);
    if (a.aligned && bothInsets && !a.autoStart && !a.autoEnd) return AlignOnAxis(a, size);
    if (bothInsets) {
        const float free = a.Room() - size - ms - me;
        if (a.autoStart && a.autoEnd) {
            ms = (free >= 0 || a.equalNegativeMargins) ? free / 2 : 0;
        } else if (a.autoStart) {
            ms = free;
        }
        // Otherwise the end inset gives way (over-constrained) or the end margin takes the rest.
        return a.start + ms;
    }
    if (Defined(a.start)) return a.start + ms;
    return a.containing - a.end - me - size;
}

}  // namespace

void SetChildRect(Element& child, const Rect& r) {
    LayoutState& ls = child.LayoutData();
    ls.rect = r;
    if (!(r == ls.reportedRect) || ls.displayToggled || ls.reparented) {
        if (Panel* p = child.GetPanel()) p->QueueGeometryChanged(child);
    }
}

void LayoutAbsolutelyPositionedChildren(Element& e, Vec2 size, const BoxMetrics& cb) {
    const BoxStyle& cs = e.Resolved().box;
    const bool row = IsRow(cs.flexDirection), reverse = IsReverse(cs.flexDirection);
    const bool wrapReverse = cs.flexWrap == Wrap::WrapReverse;
    const float cbW = std::max(0.0f, size.x - cb.border.Horizontal());
    const float cbH = std::max(0.0f, size.y - cb.border.Vertical());
    const float contentW = std::max(0.0f, cbW - cb.padding.Horizontal());
    const float contentH = std::max(0.0f, cbH - cb.padding.Vertical());
    const Align alignItems = cs.alignItems == Align::Auto ? Align::Stretch : cs.alignItems;
    for (const auto& childPtr : e.HierarchyChildren()) {
        Element& child = *childPtr;
        const BoxStyle& s = child.Resolved().box;
        if (s.display == DisplayStyle::None || s.position != Position::Absolute) continue;
        const BoxMetrics b = ResolveBox(s, cbW, cbH);
        AxisInput h{cbW, s.left.Resolve(cbW), s.right.Resolve(cbW), b.margin.left, b.margin.right,
                    b.autoMarginLeft, b.autoMarginRight, false};
        AxisInput v{cbH, s.top.Resolve(cbH), s.bottom.Resolve(cbH), b.margin.top, b.margin.bottom,
                    b.autoMarginTop, b.autoMarginBottom, true};
        // Between both vertical insets a box takes its own align-self: start, centre or end, at its content
        // height when auto; stretch fills them (a fixed height starts there).
        if (s.alignSelf != Align::Auto) {
            v.aligned = true;
            v.align = s.alignSelf == Align::Center ? Place::Center : (s.alignSelf == Align::FlexEnd ? Place::End : Place::Start);
        }
        const bool fillsHeight = s.alignSelf == Align::Auto || s.alignSelf == Align::Stretch;
        float hgt = Defined(b.height) ? b.ClampHeight(b.height) : kNaN;
        bool heightDefinite = true;
        if (!Defined(hgt) && Defined(v.start) && Defined(v.end) && fillsHeight)
            hgt = b.ClampHeight(v.Room() - v.FixedMargins());
        float w = Defined(b.width) ? b.ClampWidth(b.width) : kNaN;
        if (!Defined(w)) {
            const float available = h.Room() - h.FixedMargins();
            if (Defined(h.start) && Defined(h.end)) {
                w = b.ClampWidth(available);
            } else {
                // Shrink-to-fit into the space the insets leave.
                const ContentWidths c = FlexLayout::MeasureContentWidths(child, hgt - b.PaddingBorderV());
                const float pb = b.PaddingBorderH();
                w = b.ClampWidth(std::fmin(c.maxContent + pb, std::fmax(c.minContent + pb, available)));
            }
        }
        if (!Defined(hgt)) {
            hgt = b.ClampHeight(FlexLayout::MeasureHeight(child, HeightKey(s, b, w, cbW)));
            heightDefinite = false;
        }
        // On an axis without insets the margin box sits where the container would put its sole item.
        const Align self = s.alignSelf == Align::Auto ? alignItems : s.alignSelf;
        const Place placeX = row ? MainPlace(cs.justifyContent, reverse) : CrossPlace(self, wrapReverse);
        const Place placeY = row ? CrossPlace(self, wrapReverse) : MainPlace(cs.justifyContent, reverse);
        float x, y;
        if (Defined(h.start) || Defined(h.end)) x = PlaceOnAxis(h, w);
        else x = cb.padding.left + Offset(placeX, contentW - w - h.FixedMargins()) + (h.autoStart ? 0 : h.marginStart);
        if (Defined(v.start) || Defined(v.end)) y = PlaceOnAxis(v, hgt);
        else y = cb.padding.top + Offset(placeY, contentH - hgt - v.FixedMargins()) + (v.autoStart ? 0 : v.marginStart);
        SetChildRect(child, {cb.border.left + x, cb.border.top + y, w, hgt});
        FlexLayout::Layout(child, {w, hgt, heightDefinite, cbW, cbH});
    }
}

}  // namespace ui::flex
