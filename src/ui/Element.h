#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/EventBase.h"
#include "ui/LayoutState.h"
#include "ui/ResolvedStyle.h"
#include "ui/Transform2D.h"

namespace ui {

class Panel;
class ElementScheduler;
class Manipulator;
class MeshGenerationContext;
class PaintContext;

using CallbackId = unsigned;

// Base of every element of the retained tree: identity, classes, hierarchy, flags, style and computed
// layout, coordinates, callbacks. Parents own their children (shared_ptr); callers keep shared_ptrs too.
class Element : public std::enable_shared_from_this<Element> {
public:
    using Ptr = std::shared_ptr<Element>;

    Element();
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // Identity.
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const std::vector<std::string>& Classes() const { return classes; }
    void AddClass(std::string_view c);
    void RemoveClass(std::string_view c);
    bool HasClass(std::string_view c) const;
    void ToggleClass(std::string_view c);
    void ClearClasses() { classes.clear(); }
    // Short name of the element's kind ("Element", "Label", "Button", ...).
    virtual const char* TypeName() const { return "Element"; }

    // Hierarchy through the content container (composite controls put added children into an inner part).
    void Add(Ptr child);
    void Insert(int index, Ptr child);
    void Remove(Element* child);
    void RemoveAt(int index);
    void Clear();
    int IndexOf(const Element* child) const;
    int ChildCount() const;
    Element* ChildAt(int index) const;
    Element* ContentContainer() const { return contentContainer ? contentContainer : const_cast<Element*>(this); }

    // The physical hierarchy, ignoring content containers.
    void HierarchyAdd(Ptr child);
    void HierarchyInsert(int index, Ptr child);
    void HierarchyRemove(Element* child);
    const std::vector<Ptr>& HierarchyChildren() const { return children; }
    int HierarchyIndexOf(const Element* child) const;

    Element* Parent() const { return parent; }
    void RemoveFromHierarchy();
    // Last among its siblings, so it draws above them and is picked first.
    void BringToFront();
    void SendToBack();
    bool IsAncestorOf(const Element* other) const;
    Panel* GetPanel() const { return panel; }

    // First element (itself or a descendant, depth first) of type T with the name and class given (empty = any).
    template <class T = Element>
    T* Q(std::string_view name = {}, std::string_view className = {}) {
        T* found = nullptr;
        Visit([&](Element& e) {
            if (found) return false;
            if ((name.empty() || e.Name() == name) && (className.empty() || e.HasClass(className))) {
                if (auto* t = dynamic_cast<T*>(&e)) found = t;
            }
            return !found;
        });
        return found;
    }
    template <class T = Element>
    std::vector<T*> QueryAll(std::string_view name = {}, std::string_view className = {}) {
        std::vector<T*> out;
        Visit([&](Element& e) {
            if ((name.empty() || e.Name() == name) && (className.empty() || e.HasClass(className)))
                if (auto* t = dynamic_cast<T*>(&e)) out.push_back(t);
            return true;
        });
        return out;
    }
    // Depth first over itself and its descendants until the visitor returns false.
    bool Visit(const std::function<bool(Element&)>& visitor);

    // Flags.
    void SetEnabled(bool enabled);
    bool EnabledSelf() const { return enabledSelf; }
    bool EnabledInHierarchy() const;
    bool Focusable() const { return focusable; }
    void SetFocusable(bool f) { focusable = f; }
    bool CanGrabFocus() const;
    // While focused, every key goes to it and not to the game (text entry)...
    virtual bool TakesKeyboard() const { return false; }
    // ...except the keys it has no use for that an enabled input action is bound to (a chat's submit and
    // history keys): those go to the game's actions instead (SDL keycodes).
    virtual bool LeavesKeyToActions(int) const { return false; }
    int TabIndex() const { return tabIndex; }
    void SetTabIndex(int i) { tabIndex = i; }
    PickingMode GetPickingMode() const { return pickingMode; }
    void SetPickingMode(PickingMode m) { pickingMode = m; }

    // Style.
    InlineStyle& Style() { return style; }
    const InlineStyle& Style() const { return style; }
    // The style in effect after the last style pass (Panel::Update).
    const ResolvedStyle& Resolved() const { return resolved; }
    // Resolves this element's style now from the inline style and the parent's resolved style.
    void ResolveStyleNow();
    // Displayed and visible in the resolved style, up the hierarchy for display.
    bool IsDisplayedInHierarchy() const;
    bool IsVisible() const { return resolved.ink.visibility == Visibility::Visible; }

    // Geometry (valid after layout). Layout: border box in the parent's coordinates.
    const Rect& Layout() const { return layout.rect; }
    // Border box in own coordinates (origin 0, 0).
    Rect LocalBound() const { return {0, 0, layout.rect.width, layout.rect.height}; }
    // Inside the padding and borders, own coordinates.
    Rect ContentRect() const;
    Edges PaddingPx() const;
    Edges BorderPx() const;
    // Axis-aligned bounds of the border box in panel coordinates, transforms included.
    Rect WorldBound() const;
    Transform2D LocalTransform() const;   // own coordinates -> parent coordinates
    Transform2D WorldTransform() const;   // own coordinates -> panel coordinates
    Vec2 LocalToWorld(Vec2 p) const { return WorldTransform().Apply(p); }
    Vec2 WorldToLocal(Vec2 p) const { return WorldTransform().Inverse().Apply(p); }
    Vec2 ChangeCoordinatesTo(const Element& dest, Vec2 p) const { return dest.WorldToLocal(LocalToWorld(p)); }
    // Whether a point in own coordinates hits the element (its border box).
    virtual bool ContainsPoint(Vec2 localPoint) const;

    // Events: callbacks run in registration order within a phase.
    template <class E>
    CallbackId RegisterCallback(std::function<void(E&)> fn, TrickleDown trickle = TrickleDown::No) {
        return AddCallback(E::kKind, trickle == TrickleDown::Yes,
                           [fn = std::move(fn)](EventBase& e) { fn(static_cast<E&>(e)); });
    }
    template <class E>
    void UnregisterCallback(CallbackId id) {
        RemoveCallback(E::kKind, id);
    }
    bool HasCallbacks(EventKind kind) const;
    // Dispatches the event with this element as its target (through its panel, or locally when detached).
    void SendEvent(EventBase& e);

    // Pointer capture: captured pointer events go to this element until it releases or loses it.
    void CapturePointer(int pointerId);
    void ReleasePointer(int pointerId);
    bool HasPointerCapture(int pointerId) const;

    // Focus within its panel.
    void Focus();
    void Blur();
    bool IsFocused() const;

    // Scheduled callbacks tied to this element.
    ElementScheduler& Schedule();

    // Manipulators: registered on the element while it holds them.
    void AddManipulator(std::shared_ptr<Manipulator> m);
    void RemoveManipulator(const std::shared_ptr<Manipulator>& m);

    // Custom drawing: the callback fills a mesh/vector painter; it runs again after MarkDirtyRepaint.
    void SetGenerateVisualContent(std::function<void(MeshGenerationContext&)> fn);
    void MarkDirtyRepaint();

    // Layout dirtiness: the element and its ancestors lay out again at the next update.
    void MarkLayoutDirty();
    bool IsLayoutDirty() const { return layout.dirty; }

    // Self-measuring content (text, images). Returns the content-box size.
    virtual bool HasMeasure() const { return false; }
    virtual Vec2 MeasureContent(const MeasureRequest&) { return {}; }
    // The narrowest content-box width the content takes without overflowing (text: its longest word), for a
    // request that gives no width.
    virtual float MinContentWidth(const MeasureRequest& req) { return MeasureContent(req).x; }

    // Called by the style setters.
    void OnInlineStyleChanged();

    // Internal state used by the layout, style, panel and painting code.
    LayoutState& LayoutData() { return layout; }
    const LayoutState& LayoutData() const { return layout; }
    bool StyleDirty() const { return styleDirty; }
    bool DescendantStyleDirty() const { return descendantStyleDirty; }
    void ClearStyleDirty() { styleDirty = descendantStyleDirty = false; }
    void SetResolved(const ResolvedStyle& r) { resolved = r; }
    struct ContentCache;
    ContentCache* GetContentCache() const { return contentCache.get(); }
    ContentCache& EnsureContentCache();
    const std::function<void(MeshGenerationContext&)>& GenerateVisualContent() const { return generateVisual; }
    ElementScheduler* SchedulerIfAny() const { return scheduler.get(); }

    // Painting of the element's own content after background and border (text, image).
    virtual void PaintContent(PaintContext&) {}

protected:
    // Composite controls point Add() at an inner element.
    void SetContentContainer(Element* e) { contentContainer = e; }
    // Hooks for derived kinds.
    virtual void OnAttached() {}
    virtual void OnDetached() {}
    virtual void OnResolvedStyleChanged(const ResolvedStyle::Diff&) {}

private:
    friend class Panel;
    friend class StyleResolver;

    CallbackId AddCallback(EventKind kind, bool trickle, std::function<void(EventBase&)> fn);
    void RemoveCallback(EventKind kind, CallbackId id);
    void MarkStyleDirty();
    void SetPanelRecursive(Panel* p);
    void DetachChild(Element* child);
    void NotifyStyleChanged(const ResolvedStyle::Diff& d) { OnResolvedStyleChanged(d); }

public:
    struct Callback {
        EventKind kind;
        bool trickle;
        CallbackId id;
        std::shared_ptr<std::function<void(EventBase&)>> fn;
    };
    const std::vector<Callback>& Callbacks() const { return callbacks; }

private:
    std::string name;
    std::vector<std::string> classes;
    Element* parent = nullptr;
    Panel* panel = nullptr;
    Element* contentContainer = nullptr;
    std::vector<Ptr> children;

    bool enabledSelf = true;
    bool focusable = false;
    int tabIndex = 0;
    PickingMode pickingMode = PickingMode::Position;

    InlineStyle style;
    ResolvedStyle resolved;
    bool styleDirty = true;
    bool descendantStyleDirty = false;
    LayoutState layout;

    std::vector<Callback> callbacks;
    CallbackId nextCallbackId = 1;
    std::unique_ptr<ElementScheduler> scheduler;
    std::vector<std::shared_ptr<Manipulator>> manipulators;
    std::function<void(MeshGenerationContext&)> generateVisual;
    std::unique_ptr<ContentCache> contentCache;
};

}  // namespace ui
