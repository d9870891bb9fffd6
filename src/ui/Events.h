#pragma once
#include <SDL.h>

#include <string>

#include "ui/EventBase.h"
#include "ui/Types.h"

namespace ui {

// Mouse is pointer 0; touches are 1 + finger index. -1 means "no pointer" in callers' state.
constexpr int kMousePointerId = 0;
constexpr int kInvalidPointerId = -1;

enum class MouseButton : int { None = -1, Left = 0, Right = 1, Middle = 2 };

enum EventModifiers : unsigned {
    kModifierNone = 0,
    kModifierShift = 1,
    kModifierControl = 2,
    kModifierAlt = 4,
    kModifierCommand = 8,
};

template <EventKind K>
class EventOf : public EventBase {
public:
    static constexpr EventKind kKind = K;
    EventKind Kind() const override { return K; }
};

// Pointer data shared by every pointer event. Positions are in panel coordinates.
template <EventKind K>
class PointerEventOf : public EventOf<K> {
public:
    int pointerId = kMousePointerId;
    int button = -1;             // the button that changed (MouseButton), -1 for moves
    unsigned pressedButtons = 0; // bit i = button i held
    unsigned modifiers = kModifierNone;
    Vec2 position{};
    Vec2 deltaPosition{};
    int clickCount = 0;
    bool isPrimary = true;
    bool SkipsDisabled() const override { return true; }
};

class PointerDownEvent final : public PointerEventOf<EventKind::PointerDown> {};
class PointerMoveEvent final : public PointerEventOf<EventKind::PointerMove> {};
class PointerUpEvent final : public PointerEventOf<EventKind::PointerUp> {};
class PointerCancelEvent final : public PointerEventOf<EventKind::PointerCancel> {};
class ClickEvent final : public PointerEventOf<EventKind::Click> {};

// Enter and leave go to each element entered or left, without bubbling; disabled elements get them too.
class PointerEnterEvent final : public PointerEventOf<EventKind::PointerEnter> {
public:
    bool Bubbles() const override { return false; }
    bool SkipsDisabled() const override { return false; }
};
class PointerLeaveEvent final : public PointerEventOf<EventKind::PointerLeave> {
public:
    bool Bubbles() const override { return false; }
    bool SkipsDisabled() const override { return false; }
};
// Over and out go to the topmost element under the pointer and bubble.
class PointerOverEvent final : public PointerEventOf<EventKind::PointerOver> {
public:
    bool SkipsDisabled() const override { return false; }
};
class PointerOutEvent final : public PointerEventOf<EventKind::PointerOut> {
public:
    bool SkipsDisabled() const override { return false; }
};

class WheelEvent final : public PointerEventOf<EventKind::Wheel> {
public:
    Vec2 delta{};  // scroll lines; positive y scrolls down
};

class PointerCapturedEvent final : public EventOf<EventKind::PointerCaptured> {
public:
    int pointerId = kMousePointerId;
    bool Bubbles() const override { return false; }
};
class PointerCaptureLostEvent final : public EventOf<EventKind::PointerCaptureLost> {
public:
    int pointerId = kMousePointerId;
    bool Bubbles() const override { return false; }
};

class FocusEvent final : public EventOf<EventKind::Focus> {
public:
    Element* relatedTarget = nullptr;  // the element that lost focus
    bool Bubbles() const override { return false; }
};
class BlurEvent final : public EventOf<EventKind::Blur> {
public:
    Element* relatedTarget = nullptr;  // the element that gains focus
    bool Bubbles() const override { return false; }
};

template <EventKind K>
class KeyboardEventOf : public EventOf<K> {
public:
    SDL_Keycode keyCode = SDLK_UNKNOWN;
    unsigned modifiers = kModifierNone;
    bool SkipsDisabled() const override { return true; }
};
class KeyDownEvent final : public KeyboardEventOf<EventKind::KeyDown> {};
class KeyUpEvent final : public KeyboardEventOf<EventKind::KeyUp> {};
class TextInputEvent final : public EventOf<EventKind::TextInput> {
public:
    std::string text;  // UTF-8
    bool SkipsDisabled() const override { return true; }
};

enum class NavigationDirection { None, Left, Up, Right, Down, Next, Previous };
class NavigationMoveEvent final : public EventOf<EventKind::NavigationMove> {
public:
    NavigationDirection direction = NavigationDirection::None;
    bool SkipsDisabled() const override { return true; }
};
class NavigationSubmitEvent final : public EventOf<EventKind::NavigationSubmit> {
public:
    bool SkipsDisabled() const override { return true; }
};
class NavigationCancelEvent final : public EventOf<EventKind::NavigationCancel> {
public:
    bool SkipsDisabled() const override { return true; }
};

template <class T> struct ChangeKindOf;
template <> struct ChangeKindOf<std::string> { static constexpr EventKind kKind = EventKind::ChangeString; };
template <> struct ChangeKindOf<bool> { static constexpr EventKind kKind = EventKind::ChangeBool; };
template <> struct ChangeKindOf<int> { static constexpr EventKind kKind = EventKind::ChangeInt; };
template <> struct ChangeKindOf<float> { static constexpr EventKind kKind = EventKind::ChangeFloat; };

// A control's value changed (raised by the value setters, not by SetValueWithoutNotify).
template <class T>
class ChangeEvent final : public EventOf<ChangeKindOf<T>::kKind> {
public:
    T previousValue{};
    T newValue{};
};

class GeometryChangedEvent final : public EventOf<EventKind::GeometryChanged> {
public:
    Rect oldRect{};
    Rect newRect{};
    bool Bubbles() const override { return false; }
    bool TricklesDown() const override { return false; }
};

class Panel;
class AttachToPanelEvent final : public EventOf<EventKind::AttachToPanel> {
public:
    Panel* panel = nullptr;
    bool Bubbles() const override { return false; }
    bool TricklesDown() const override { return false; }
};
class DetachFromPanelEvent final : public EventOf<EventKind::DetachFromPanel> {
public:
    Panel* panel = nullptr;
    bool Bubbles() const override { return false; }
    bool TricklesDown() const override { return false; }
};

}  // namespace ui
