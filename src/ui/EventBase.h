#pragma once
#include <cstdint>

namespace ui {

class Element;

enum class EventKind : unsigned char {
    PointerDown, PointerMove, PointerUp, PointerCancel,
    PointerEnter, PointerLeave, PointerOver, PointerOut,
    Click, Wheel,
    PointerCaptured, PointerCaptureLost,
    Focus, Blur,
    KeyDown, KeyUp, TextInput,
    NavigationMove, NavigationSubmit, NavigationCancel,
    ChangeString, ChangeBool, ChangeInt, ChangeFloat,
    GeometryChanged, AttachToPanel, DetachFromPanel,
    Custom,
};

enum class PropagationPhase : unsigned char { None, TrickleDown, AtTarget, BubbleUp };

// Whether a callback listens in the trickle-down phase (root to target) instead of at the target and
// on the way back up.
enum class TrickleDown : unsigned char { No, Yes };

// Base of every event. Phases: trickle-down (root to the target's parent), at target, bubble-up
// (the target's parent to the root) for events that bubble.
class EventBase {
public:
    virtual ~EventBase() = default;
    virtual EventKind Kind() const = 0;
    virtual bool Bubbles() const { return true; }
    virtual bool TricklesDown() const { return true; }
    // Disabled elements (not enabled in the hierarchy) do not receive input events.
    virtual bool SkipsDisabled() const { return false; }

    Element* Target() const { return target; }
    Element* CurrentTarget() const { return currentTarget; }
    PropagationPhase Phase() const { return phase; }

    // The current element's remaining callbacks still run.
    void StopPropagation() { propagationStopped = true; }
    // No further callback runs, not even on the current element.
    void StopImmediatePropagation() {
        propagationStopped = true;
        immediateStopped = true;
    }
    bool IsPropagationStopped() const { return propagationStopped; }
    bool IsImmediatePropagationStopped() const { return immediateStopped; }
    void PreventDefault() { defaultPrevented = true; }
    bool IsDefaultPrevented() const { return defaultPrevented; }

private:
    friend class EventDispatcher;
    Element* target = nullptr;
    Element* currentTarget = nullptr;
    PropagationPhase phase = PropagationPhase::None;
    bool propagationStopped = false;
    bool immediateStopped = false;
    bool defaultPrevented = false;
};

}  // namespace ui
