#include "ui/Element.h"

#include <algorithm>

#include "engine/Log.h"
#include "ui/ContentCache.h"
#include "ui/ElementScheduler.h"
#include "ui/EventDispatcher.h"
#include "ui/Manipulator.h"
#include "ui/Panel.h"

namespace ui {

Element::Element() : style(this) {}

Element::~Element() {
    for (auto& c : children) {
        c->parent = nullptr;
        c->SetPanelRecursive(nullptr);
    }
    for (auto& m : manipulators) m->SetTarget(nullptr);
}

void Element::AddClass(std::string_view c) {
    if (!HasClass(c)) classes.emplace_back(c);
}

void Element::RemoveClass(std::string_view c) {
    classes.erase(std::remove(classes.begin(), classes.end(), c), classes.end());
}

bool Element::HasClass(std::string_view c) const {
    return std::find(classes.begin(), classes.end(), c) != classes.end();
}

void Element::ToggleClass(std::string_view c) {
    if (HasClass(c))
        RemoveClass(c);
    else
        AddClass(c);
}

// ---- hierarchy through the content container ----

void Element::Add(Ptr child) { ContentContainer()->HierarchyAdd(std::move(child)); }
void Element::Insert(int index, Ptr child) { ContentContainer()->HierarchyInsert(index, std::move(child)); }
void Element::Remove(Element* child) { ContentContainer()->HierarchyRemove(child); }

void Element::RemoveAt(int index) {
    Element* c = ContentContainer()->ChildAt(index);
    if (!c) {
        engine::Log::Warning("ui: RemoveAt index out of range");
        return;
    }
    ContentContainer()->HierarchyRemove(c);
}

void Element::Clear() {
    Element* cc = ContentContainer();
    while (!cc->children.empty()) cc->HierarchyRemove(cc->children.back().get());
}

int Element::IndexOf(const Element* child) const { return ContentContainer()->HierarchyIndexOf(child); }
int Element::ChildCount() const { return static_cast<int>(ContentContainer()->children.size()); }

Element* Element::ChildAt(int index) const {
    const auto& list = ContentContainer()->children;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index].get();
}

// ---- physical hierarchy ----

void Element::HierarchyAdd(Ptr child) { HierarchyInsert(static_cast<int>(children.size()), std::move(child)); }

void Element::HierarchyInsert(int index, Ptr child) {
    if (!child || child.get() == this || child->IsAncestorOf(this)) {
        engine::Log::Warning("ui: cannot add an element to itself or to its own descendant");
        return;
    }
    bool moved = false;
    if (child->parent == this) {
        auto it = std::find(children.begin(), children.end(), child);
        children.erase(it);
    } else if (child->parent) {
        moved = child->panel && child->panel == panel;
        child->parent->DetachChild(child.get());
    }
    index = std::clamp(index, 0, static_cast<int>(children.size()));
    children.insert(children.begin() + index, child);
    child->parent = this;
    child->MarkStyleDirty();
    child->MarkLayoutDirty();
    MarkLayoutDirty();
    if (child->panel != panel) child->SetPanelRecursive(panel);
    // A move within the panel reports its geometry after the next layout even when the rectangle is the
    // same: it was laid out under a new parent (a move between panels reports through the attach).
    if (moved) {
        child->layout.reparented = true;
        panel->QueueGeometryChanged(*child);
    }
}

void Element::HierarchyRemove(Element* child) {
    if (!child || child->parent != this) return;
    // Keep it alive until its detach events have run.
    Ptr keep = child->shared_from_this();
    DetachChild(child);
    child->SetPanelRecursive(nullptr);
}

void Element::DetachChild(Element* child) {
    auto it = std::find_if(children.begin(), children.end(), [&](const Ptr& p) { return p.get() == child; });
    if (it == children.end()) return;
    Ptr keep = *it;
    children.erase(it);
    child->parent = nullptr;
    MarkLayoutDirty();
}

int Element::HierarchyIndexOf(const Element* child) const {
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Element::RemoveFromHierarchy() {
    if (parent) parent->HierarchyRemove(this);
}

void Element::BringToFront() {
    if (!parent) return;
    auto& list = parent->children;
    auto it = std::find_if(list.begin(), list.end(), [&](const Ptr& p) { return p.get() == this; });
    if (it == list.end() || it + 1 == list.end()) return;
    std::rotate(it, it + 1, list.end());
    parent->MarkLayoutDirty();
}

void Element::SendToBack() {
    if (!parent) return;
    auto& list = parent->children;
    auto it = std::find_if(list.begin(), list.end(), [&](const Ptr& p) { return p.get() == this; });
    if (it == list.end() || it == list.begin()) return;
    std::rotate(list.begin(), it, it + 1);
    parent->MarkLayoutDirty();
}

bool Element::IsAncestorOf(const Element* other) const {
    for (const Element* p = other ? other->parent : nullptr; p; p = p->parent)
        if (p == this) return true;
    return false;
}

bool Element::Visit(const std::function<bool(Element&)>& visitor) {
    if (!visitor(*this)) return false;
    for (size_t i = 0; i < children.size(); ++i)
        if (!children[i]->Visit(visitor)) return false;
    return true;
}

void Element::SetPanelRecursive(Panel* p) {
    if (panel == p) return;
    if (panel) panel->OnElementDetached(*this);
    panel = p;
    if (panel) panel->OnElementAttached(*this);
    auto copy = children;
    for (auto& c : copy)
        if (c->parent == this) c->SetPanelRecursive(p);
}

// ---- flags ----

void Element::SetEnabled(bool enabled) {
    if (enabledSelf == enabled) return;
    enabledSelf = enabled;
    if (panel) {
        panel->RequestRepaint();
        if (!enabled && panel->FocusedElement() && (panel->FocusedElement() == this || IsAncestorOf(panel->FocusedElement())))
            panel->ClearFocus();
    }
}

bool Element::EnabledInHierarchy() const {
    for (const Element* p = this; p; p = p->parent)
        if (!p->enabledSelf) return false;
    return true;
}

bool Element::CanGrabFocus() const {
    return focusable && EnabledInHierarchy() && IsDisplayedInHierarchy() && IsVisible();
}

bool Element::IsDisplayedInHierarchy() const {
    for (const Element* p = this; p; p = p->parent)
        if (p->resolved.box.display == DisplayStyle::None) return false;
    return true;
}

// ---- style ----

void Element::OnInlineStyleChanged() { MarkStyleDirty(); }

void Element::MarkStyleDirty() {
    styleDirty = true;
    for (Element* p = parent; p && !p->descendantStyleDirty; p = p->parent) p->descendantStyleDirty = true;
    if (panel) panel->RequestRepaint();
}

void Element::ResolveStyleNow() {
    ResolvedStyle before = resolved;
    resolved = ResolvedStyle::Resolve(style, parent ? &parent->resolved : nullptr);
    auto diff = ResolvedStyle::Compare(before, resolved);
    styleDirty = false;
    if (diff.layout) MarkLayoutDirty();
    if (diff.display) {
        layout.displayToggled = true;
        if (panel) {
            panel->QueueGeometryChanged(*this);
            // A hidden subtree cannot keep the focus.
            Element* f = panel->FocusedElement();
            if (resolved.box.display == DisplayStyle::None && f && (f == this || IsAncestorOf(f))) panel->ClearFocus();
        }
    }
    if (diff.paint || diff.transform) MarkDirtyRepaint();
    if (diff.inherited) {
        for (auto& c : children) c->MarkStyleDirty();
    }
    if (diff.layout || diff.paint || diff.transform || diff.display) OnResolvedStyleChanged(diff);
}

void Element::MarkLayoutDirty() {
    layout.dirty = true;
    layout.ClearCache();
    for (Element* p = parent; p && !p->layout.dirty; p = p->parent) {
        p->layout.dirty = true;
        p->layout.ClearCache();
    }
    if (panel) panel->RequestRepaint();
}

// ---- geometry ----

Edges Element::PaddingPx() const { return layout.padding; }
Edges Element::BorderPx() const { return layout.border; }

Rect Element::ContentRect() const {
    const Edges& p = layout.padding;
    const Edges& b = layout.border;
    return {p.left + b.left, p.top + b.top, std::max(0.0f, layout.rect.width - p.Horizontal() - b.Horizontal()),
            std::max(0.0f, layout.rect.height - p.Vertical() - b.Vertical())};
}

Transform2D Element::LocalTransform() const {
    Transform2D t = Transform2D::Translation(layout.rect.x, layout.rect.y);
    const TransformProps& tp = resolved.transform;
    if (tp.IsIdentity()) return t;
    float w = layout.rect.width, h = layout.rect.height;
    float ox = tp.transformOrigin.x.Resolve(w), oy = tp.transformOrigin.y.Resolve(h);
    if (std::isnan(ox)) ox = w * 0.5f;
    if (std::isnan(oy)) oy = h * 0.5f;
    float tx = tp.translate.x.Resolve(w), ty = tp.translate.y.Resolve(h);
    if (std::isnan(tx)) tx = 0;
    if (std::isnan(ty)) ty = 0;
    return t * Transform2D::Translation(ox + tx, oy + ty) * Transform2D::Rotation(tp.rotate) *
           Transform2D::Scaling(tp.scale.value.x, tp.scale.value.y) * Transform2D::Translation(-ox, -oy);
}

Transform2D Element::WorldTransform() const {
    Transform2D t = LocalTransform();
    for (const Element* p = parent; p; p = p->parent) t = p->LocalTransform() * t;
    return t;
}

Rect Element::WorldBound() const { return WorldTransform().MapRect(LocalBound()); }

bool Element::ContainsPoint(Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < layout.rect.width && p.y < layout.rect.height;
}

// ---- events ----

CallbackId Element::AddCallback(EventKind kind, bool trickle, std::function<void(EventBase&)> fn) {
    CallbackId id = nextCallbackId++;
    callbacks.push_back({kind, trickle, id, std::make_shared<std::function<void(EventBase&)>>(std::move(fn))});
    return id;
}

void Element::RemoveCallback(EventKind kind, CallbackId id) {
    callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(),
                                   [&](const Callback& c) { return c.kind == kind && c.id == id; }),
                    callbacks.end());
}

bool Element::HasCallbacks(EventKind kind) const {
    for (const auto& c : callbacks)
        if (c.kind == kind) return true;
    return false;
}

void Element::SendEvent(EventBase& e) {
    if (panel)
        panel->Dispatch(e, this);
    else
        EventDispatcher::Dispatch(e, this);
}

void Element::CapturePointer(int pointerId) {
    if (panel) panel->CapturePointer(this, pointerId);
}

void Element::ReleasePointer(int pointerId) {
    if (panel) panel->ReleasePointer(this, pointerId);
}

bool Element::HasPointerCapture(int pointerId) const {
    return panel && panel->CapturingElement(pointerId) == this;
}

void Element::Focus() {
    if (panel && CanGrabFocus()) panel->SetFocus(this);
}

void Element::Blur() {
    if (IsFocused()) panel->ClearFocus();
}

bool Element::IsFocused() const { return panel && panel->FocusedElement() == this; }

ElementScheduler& Element::Schedule() {
    if (!scheduler) {
        scheduler = std::make_unique<ElementScheduler>(*this);
        if (panel) panel->TrackScheduler(*this);
    }
    return *scheduler;
}

void Element::AddManipulator(std::shared_ptr<Manipulator> m) {
    if (!m) return;
    m->SetTarget(this);
    manipulators.push_back(std::move(m));
}

void Element::RemoveManipulator(const std::shared_ptr<Manipulator>& m) {
    auto it = std::find(manipulators.begin(), manipulators.end(), m);
    if (it == manipulators.end()) return;
    m->SetTarget(nullptr);
    manipulators.erase(it);
}

// ---- painting ----

void Element::SetGenerateVisualContent(std::function<void(MeshGenerationContext&)> fn) {
    generateVisual = std::move(fn);
    MarkDirtyRepaint();
}

void Element::MarkDirtyRepaint() {
    if (contentCache) contentCache->valid = false;
    if (panel) panel->RequestRepaint();
}

Element::ContentCache& Element::EnsureContentCache() {
    if (!contentCache) contentCache = std::make_unique<ContentCache>();
    return *contentCache;
}

}  // namespace ui
