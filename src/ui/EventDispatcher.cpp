#include "ui/EventDispatcher.h"

#include <memory>
#include <vector>

#include "ui/Element.h"

namespace ui {

void EventDispatcher::Dispatch(EventBase& e, Element* target) {
    if (!target) return;
    e.target = target;
    e.propagationStopped = e.immediateStopped = false;

    // Hold references: a callback may remove elements of the path from the tree.
    std::vector<Element*> path;
    std::vector<std::shared_ptr<Element>> keep;
    for (Element* p = target; p; p = p->Parent()) {
        path.push_back(p);
        if (auto s = p->weak_from_this().lock()) keep.push_back(std::move(s));
    }
    std::vector<bool> enabled(path.size(), true);
    bool on = true;
    for (size_t i = path.size(); i-- > 0;) {
        on = on && path[i]->EnabledSelf();
        enabled[i] = on;
    }
    auto allowed = [&](size_t i) { return !e.SkipsDisabled() || enabled[i]; };

    if (e.TricklesDown()) {
        for (size_t i = path.size(); i-- > 1 && !e.IsPropagationStopped();) {
            if (allowed(i)) Invoke(e, *path[i], PropagationPhase::TrickleDown);
        }
    }
    if (!e.IsPropagationStopped() && allowed(0)) Invoke(e, *path[0], PropagationPhase::AtTarget);
    if (e.Bubbles()) {
        for (size_t i = 1; i < path.size() && !e.IsPropagationStopped(); ++i) {
            if (allowed(i)) Invoke(e, *path[i], PropagationPhase::BubbleUp);
        }
    }
    e.currentTarget = nullptr;
    e.phase = PropagationPhase::None;
}

void EventDispatcher::Invoke(EventBase& e, Element& element, PropagationPhase phase) {
    if (!element.HasCallbacks(e.Kind())) return;
    e.currentTarget = &element;
    e.phase = phase;
    // Copy the list: callbacks may register or unregister others while we run.
    std::vector<Element::Callback> list;
    for (const auto& cb : element.Callbacks()) {
        if (cb.kind != e.Kind()) continue;
        if (phase == PropagationPhase::TrickleDown && !cb.trickle) continue;
        if (phase == PropagationPhase::BubbleUp && cb.trickle) continue;
        list.push_back(cb);
    }
    for (const auto& cb : list) {
        if (e.IsImmediatePropagationStopped()) break;
        bool stillThere = false;
        for (const auto& c : element.Callbacks()) stillThere = stillThere || c.id == cb.id;
        if (!stillThere) continue;
        (*cb.fn)(e);
    }
}

}  // namespace ui
