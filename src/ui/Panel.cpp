#include "ui/Panel.h"

#include <algorithm>

#include "engine/Clock.h"
#include "ui/ElementScheduler.h"
#include "ui/EventDispatcher.h"
#include "ui/layout/FlexLayout.h"

namespace ui {

namespace {

std::vector<Panel*>& LivePanels() {
    static std::vector<Panel*> panels;
    return panels;
}

void ResolveTree(Element& e) {
    if (e.StyleDirty()) e.ResolveStyleNow();
    if (!e.DescendantStyleDirty()) return;
    e.ClearStyleDirty();
    for (const auto& c : e.HierarchyChildren())
        if (c->StyleDirty() || c->DescendantStyleDirty()) ResolveTree(*c);
}

}  // namespace

Panel::Panel() : root(std::make_shared<Element>()) {
    root->SetName("panel-root");
    // Empty parts of a document let the pointer through to the world.
    root->SetPickingMode(PickingMode::Ignore);
    root->SetPanelRecursive(this);
    LivePanels().push_back(this);
}

void Panel::ClearSelectionInAllPanels() {
    auto panels = LivePanels();
    for (Panel* p : panels) p->ClearFocus();
}

bool Panel::IsPointerOverAnyPanel(int pointerId) {
    for (Panel* p : LivePanels())
        if (p->IsDisplayed() && p->IsPointerOver(pointerId)) return true;
    return false;
}

Panel::~Panel() {
    std::erase(LivePanels(), this);
    focused.reset();
    root->SetPanelRecursive(nullptr);
}

void Panel::SetSize(float width, float height) {
    if (size.x == width && size.y == height) return;
    size = {width, height};
    root->MarkLayoutDirty();
}

void Panel::SetDisplayed(bool d) {
    if (displayed == d) return;
    displayed = d;
    double now = NowMs();
    for (auto& w : scheduled)
        if (auto e = w.lock())
            if (auto* s = e->SchedulerIfAny()) d ? s->Unsuspend(now) : s->Suspend(now);
    if (!d) {
        for (auto& [id, st] : pointers) {
            (void)id;
            st.hovered.clear();
            st.over.reset();
        }
    }
}

double Panel::NowMs() const {
    if (clock) return clock->Now() * 1000.0;
    return static_cast<double>(SDL_GetTicks64());
}

void Panel::UpdateLayout() {
    ResolveTree(*root);
    const Rect& r = root->Layout();
    if (root->IsLayoutDirty() || r.width != size.x || r.height != size.y) FlexLayout::LayoutRoot(*root, size.x, size.y);
}

void Panel::Update() {
    ++frame;
    // Geometry callbacks may change styles again; a few passes settle most chains within the frame.
    for (int pass = 0; pass < 4; ++pass) {
        UpdateLayout();
        if (RaiseGeometryEvents() == 0) break;
    }
    RunSchedulers();
    UpdateLayout();
}

void Panel::QueueGeometryChanged(Element& e) {
    LayoutState& ls = e.LayoutData();
    if (ls.queued) return;
    ls.queued = true;
    geometryQueue.push_back(e.weak_from_this());
}

// One geometry-changed event per element per frame, after layout; later changes wait for the next frame.
int Panel::RaiseGeometryEvents() {
    int raised = 0;
    auto queue = std::move(geometryQueue);
    geometryQueue.clear();
    for (auto& w : queue) {
        auto e = w.lock();
        if (!e) continue;
        LayoutState& ls = e->LayoutData();
        if (e->GetPanel() != this) {
            ls.queued = false;
            continue;
        }
        if (ls.raisedFrame == frame) {
            geometryQueue.push_back(w);
            continue;
        }
        ls.queued = false;
        Rect oldRect = ls.reportedRect;
        bool toggled = ls.displayToggled || ls.reparented;
        ls.displayToggled = false;
        ls.reparented = false;
        if (oldRect == ls.rect && !toggled) continue;
        ls.reportedRect = ls.rect;
        ls.raisedFrame = frame;
        if (!e->HasCallbacks(EventKind::GeometryChanged)) continue;
        GeometryChangedEvent ev;
        ev.oldRect = oldRect;
        ev.newRect = ls.rect;
        Dispatch(ev, e.get());
        ++raised;
    }
    return raised;
}

void Panel::TrackScheduler(Element& e) {
    for (auto& w : scheduled)
        if (w.lock().get() == &e) return;
    scheduled.push_back(e.weak_from_this());
    if (auto* s = e.SchedulerIfAny()) {
        if (displayed) s->Unsuspend(NowMs());
        else s->Suspend(NowMs());
    }
}

void Panel::RunSchedulers() {
    if (!displayed) return;
    double now = NowMs();
    auto list = scheduled;
    for (auto& w : list) {
        auto e = w.lock();
        if (!e || e->GetPanel() != this) continue;
        if (auto* s = e->SchedulerIfAny()) s->Tick(now);
    }
    scheduled.erase(std::remove_if(scheduled.begin(), scheduled.end(),
                                   [&](const std::weak_ptr<Element>& w) {
                                       auto e = w.lock();
                                       return !e || e->GetPanel() != this;
                                   }),
                    scheduled.end());
}

void Panel::OnElementAttached(Element& e) {
    if (e.SchedulerIfAny()) TrackScheduler(e);
    e.MarkLayoutDirty();
    e.LayoutData().displayToggled = true;
    QueueGeometryChanged(e);
    e.OnAttached();
    if (e.HasCallbacks(EventKind::AttachToPanel)) {
        AttachToPanelEvent ev;
        ev.panel = this;
        Dispatch(ev, &e);
    }
}

void Panel::OnElementDetached(Element& e) {
    if (focused.get() == &e) SetFocus(nullptr);
    for (auto& [id, st] : pointers) {
        if (st.capture.lock().get() == &e) ReleasePointer(&e, id);
        std::erase_if(st.hovered, [&](const std::weak_ptr<Element>& w) { return w.lock().get() == &e; });
        if (st.over.lock().get() == &e) st.over.reset();
    }
    if (auto* s = e.SchedulerIfAny()) s->Suspend(NowMs());
    std::erase_if(scheduled, [&](const std::weak_ptr<Element>& w) { return w.lock().get() == &e; });
    e.OnDetached();
    if (e.HasCallbacks(EventKind::DetachFromPanel)) {
        DetachFromPanelEvent ev;
        ev.panel = this;
        Dispatch(ev, &e);
    }
}

void Panel::Dispatch(EventBase& e, Element* target) { EventDispatcher::Dispatch(e, target); }

// ---- focus ----

void Panel::SetFocus(Element* e) {
    if (e && (e->GetPanel() != this || !e->CanGrabFocus())) return;
    if (focused.get() == e) return;
    std::shared_ptr<Element> old = focused;
    focused = e ? e->shared_from_this() : nullptr;
    if (old) {
        BlurEvent blur;
        blur.relatedTarget = e;
        Dispatch(blur, old.get());
    }
    if (focused && focused.get() == e) {
        FocusEvent focus;
        focus.relatedTarget = old.get();
        Dispatch(focus, e);
    }
}

void Panel::FocusNext(bool backwards) {
    std::vector<Element*> order;
    root->Visit([&](Element& el) {
        if (el.Resolved().box.display == DisplayStyle::None) return true;
        if (el.CanGrabFocus() && el.TabIndex() >= 0) order.push_back(&el);
        return true;
    });
    if (order.empty()) return;
    std::stable_sort(order.begin(), order.end(), [](Element* a, Element* b) {
        int ta = a->TabIndex() == 0 ? 1 << 30 : a->TabIndex(), tb = b->TabIndex() == 0 ? 1 << 30 : b->TabIndex();
        return ta < tb;
    });
    auto it = std::find(order.begin(), order.end(), focused.get());
    int n = static_cast<int>(order.size());
    int i = it == order.end() ? (backwards ? n - 1 : 0)
                              : ((static_cast<int>(it - order.begin()) + (backwards ? -1 : 1) + n) % n);
    SetFocus(order[i]);
}

// ---- capture ----

Element* Panel::CapturingElement(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : it->second.capture.lock().get();
}

void Panel::CapturePointer(Element* e, int pointerId) {
    if (!e || e->GetPanel() != this) return;
    PointerState& st = Pointer(pointerId);
    auto old = st.capture.lock();
    if (old.get() == e) return;
    st.capture = e->weak_from_this();
    if (old) {
        PointerCaptureLostEvent lost;
        lost.pointerId = pointerId;
        Dispatch(lost, old.get());
    }
    PointerCapturedEvent got;
    got.pointerId = pointerId;
    Dispatch(got, e);
}

void Panel::ReleasePointer(Element* e, int pointerId) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) return;
    auto cur = it->second.capture.lock();
    if (!cur || cur.get() != e) return;
    it->second.capture.reset();
    PointerCaptureLostEvent lost;
    lost.pointerId = pointerId;
    Dispatch(lost, e);
}

}  // namespace ui

namespace ui {

void Panel::CancelClick(int pointerId) {
    auto it = pointers.find(pointerId);
    if (it != pointers.end()) it->second.pressedOn.reset();
}

}  // namespace ui
