#include "ui/paint/ElementPainter.h"

#include "ui/ContentCache.h"
#include "ui/Element.h"
#include "ui/MeshGenerationContext.h"
#include "ui/paint/PaintContext.h"

namespace ui {

namespace {

float RadiusPx(const Length& l, float base) {
    float v = l.Resolve(base);
    return std::isnan(v) ? 0.0f : std::max(0.0f, v);
}

Vec2 Corner(const Length& l, const Rect& box) { return {RadiusPx(l, box.width), RadiusPx(l, box.height)}; }

}  // namespace

CornerRadii ElementPainter::RadiiOf(const Element& e) {
    const PaintProps& p = e.Resolved().paint;
    Rect box = e.LocalBound();
    return {Corner(p.borderTopLeftRadius, box), Corner(p.borderTopRightRadius, box),
            Corner(p.borderBottomRightRadius, box), Corner(p.borderBottomLeftRadius, box)};
}

void ElementPainter::DrawTree(PaintContext& ctx, Element& root) {
    DrawElement(ctx, root);
    ctx.Flush();
}

void ElementPainter::DrawElement(PaintContext& ctx, Element& e) {
    const ResolvedStyle& rs = e.Resolved();
    if (rs.box.display == DisplayStyle::None) return;
    const Transform2D savedTransform = ctx.transform;
    const float savedOpacity = ctx.opacity;
    const bool savedDimmed = ctx.dimmed;
    ctx.transform = ctx.transform * e.LocalTransform();
    ctx.opacity *= rs.paint.opacity;
    // A disabled element and its subtree draw at half opacity, once however deep the disabling goes, so a
    // control that takes no input does not look like one that does.
    if (!ctx.dimmed && !e.EnabledSelf()) {
        ctx.opacity *= kDisabledOpacity;
        ctx.dimmed = true;
    }
    if (ctx.opacity > 0.002f) {
        if (e.IsVisible()) DrawOwn(ctx, e);
        DrawChildren(ctx, e);
    }
    ctx.transform = savedTransform;
    ctx.opacity = savedOpacity;
    ctx.dimmed = savedDimmed;
}

// Layout stays fractional; boxes are drawn on whole device pixels, so neighbours leave no seam.
void ElementPainter::DrawOwn(PaintContext& ctx, Element& e) {
    const PaintProps& p = e.Resolved().paint;
    const Rect box = ctx.SnapToPixels(e.LocalBound());
    if (box.width <= 0 || box.height <= 0) return;
    const CornerRadii radii = RadiiOf(e);
    if (p.backgroundColor.a > 0) ctx.FillRoundedRect(box, radii, p.backgroundColor);
    if (p.backgroundImage.image) ctx.DrawNineSlice(*p.backgroundImage.image, box, p.backgroundImageTint);
    const Edges& bw = e.BorderPx();
    const Color colors[4] = {p.borderLeftColor, p.borderTopColor, p.borderRightColor, p.borderBottomColor};
    ctx.DrawBorder(box, radii, bw, colors);
    // Overflow hidden also clips the element's own text and drawing (to its padding box).
    const bool clipOwn = p.overflow == Overflow::Hidden;
    if (clipOwn) {
        Rect padding{box.x + bw.left, box.y + bw.top, std::max(0.0f, box.width - bw.Horizontal()),
                     std::max(0.0f, box.height - bw.Vertical())};
        ctx.PushClipRect(ctx.transform.MapRect(padding));
    }
    e.PaintContent(ctx);
    if (const auto& generate = e.GenerateVisualContent()) {
        Element::ContentCache& cache = e.EnsureContentCache();
        Rect cr = e.ContentRect();
        if (!cache.valid || cache.width != cr.width || cache.height != cr.height) {
            cache.mesh.Clear();
            MeshGenerationContext mgc(e, cache.mesh);
            generate(mgc);
            cache.valid = true;
            cache.width = cr.width;
            cache.height = cr.height;
        }
        ctx.DrawMesh(cache.mesh);
    }
    if (clipOwn) ctx.PopClip();
}

void ElementPainter::DrawChildren(PaintContext& ctx, Element& e) {
    const auto& kids = e.HierarchyChildren();
    if (kids.empty()) return;
    if (e.Resolved().paint.overflow != Overflow::Hidden) {
        for (size_t i = 0; i < kids.size(); ++i) DrawElement(ctx, *kids[i]);
        return;
    }
    const Edges& b = e.BorderPx();
    Rect box = ctx.SnapToPixels(e.LocalBound());
    Rect padding{box.x + b.left, box.y + b.top, std::max(0.0f, box.width - b.Horizontal()),
                 std::max(0.0f, box.height - b.Vertical())};
    CornerRadii inner = RadiiOf(e).FittedTo(box).Inset(b);
    const bool axisAligned = ctx.transform.b == 0 && ctx.transform.c == 0;
    if (inner.Any() || !axisAligned) {
        if (!ctx.BeginRoundedClip(padding, inner)) return;
        for (size_t i = 0; i < kids.size(); ++i) DrawElement(ctx, *kids[i]);
        ctx.EndRoundedClip();
        return;
    }
    ctx.PushClipRect(ctx.transform.MapRect(padding));
    if (!ctx.ClipIsEmpty())
        for (size_t i = 0; i < kids.size(); ++i) DrawElement(ctx, *kids[i]);
    ctx.PopClip();
}

}  // namespace ui
