#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ui/Element.h"
#include "ui/Events.h"

namespace engine { class Clock; }

namespace ui {

// Pointer input in panel coordinates, as the SDL mapping or a test produces it.
struct PointerInput {
    int pointerId = kMousePointerId;
    Vec2 position{};
    int button = static_cast<int>(MouseButton::Left);
    unsigned modifiers = kModifierNone;
    int clickCount = 1;
};

// A document: the root of one element tree drawn over the world, with its own focus, pointer state,
// capture, layout pass and scheduler. Documents are ordered by sort order (higher draws on top).
class Panel {
public:
    Panel();
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    Element& Root() { return *root; }
    const std::shared_ptr<Element>& RootPtr() const { return root; }

    // Size in pixels (the window's drawable size); the root fills it.
    void SetSize(float width, float height);
    Vec2 Size() const { return size; }
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order) { sortOrder = order; }
    // A hidden panel is neither drawn nor picked and its scheduled items wait.
    void SetDisplayed(bool displayed);
    bool IsDisplayed() const { return displayed; }
    // Time source of the scheduler (seconds); null uses SDL's tick counter.
    void SetClock(const engine::Clock* clock) { this->clock = clock; }
    double NowMs() const;

    // Once per frame before drawing: style, layout, geometry-changed events, scheduled items.
    void Update();
    // Style and layout only (what Update does first); for queries right after changes.
    void UpdateLayout();
    void Draw(SDL_Renderer* renderer);

    // Input from SDL. Returns true when the UI took the event (pointer over an element, focused typing).
    bool HandleEvent(const SDL_Event& event);
    void PointerDown(const PointerInput& in);
    void PointerMove(const PointerInput& in);
    void PointerUp(const PointerInput& in);
    void Wheel(const PointerInput& in, Vec2 delta);
    void PointerCancel(int pointerId);
    // Return whether the UI used the key or text (a focused text entry uses all of them but the ones it
    // leaves to a bound input action: those it neither uses nor navigates with).
    bool KeyDown(SDL_Keycode key, unsigned modifiers);
    bool KeyUp(SDL_Keycode key);
    bool TextInput(const std::string& utf8);

    // Topmost pickable element under a panel point (null: none but the root, which never counts).
    Element* Pick(Vec2 point) const;
    bool IsPointerOver(int pointerId) const;
    // Over any displayed panel of the process (-1: the mouse or a touch that is down).
    static bool IsPointerOverAnyPanel(int pointerId = -1);
    Element* ElementUnderPointer(int pointerId) const;

    // Focus.
    Element* FocusedElement() const { return focused.get(); }
    void SetFocus(Element* e);
    void ClearFocus() { SetFocus(nullptr); }
    // No element focused in any panel (the session does this when a map opens).
    static void ClearSelectionInAllPanels();
    void FocusNext(bool backwards);

    // Capture.
    Element* CapturingElement(int pointerId) const;
    void CapturePointer(Element* e, int pointerId);
    void ReleasePointer(Element* e, int pointerId);
    // The press of this pointer will not become a click (a drag took it over).
    void CancelClick(int pointerId);

    void Dispatch(EventBase& e, Element* target);
    uint64_t FrameCount() const { return frame; }

    // Tree bookkeeping, called by elements.
    void OnElementAttached(Element& e);
    void OnElementDetached(Element& e);
    void QueueGeometryChanged(Element& e);
    void TrackScheduler(Element& e);
    void RequestRepaint() { repaintRequested = true; }
    bool RepaintRequested() const { return repaintRequested; }

private:
    struct PointerState {
        Vec2 position{};
        Vec2 delta{};
        bool known = false;
        int pressedButton = -1;
        unsigned pressedButtons = 0;
        std::weak_ptr<Element> pressedOn;   // target of the last down (for clicks)
        std::vector<std::weak_ptr<Element>> hovered;  // enter/leave chain, root first
        std::weak_ptr<Element> over;
        std::weak_ptr<Element> capture;
    };
    PointerState& Pointer(int id) { return pointers[id]; }
    void UpdateHover(int pointerId, const PointerInput& in);
    bool LeftToActions(SDL_Keycode key) const;
    int RaiseGeometryEvents();
    void RunSchedulers();
    template <class E>
    void FillPointer(E& e, int pointerId, const PointerInput& in, const PointerState& st);

    std::shared_ptr<Element> root;
    Vec2 size{0, 0};
    int sortOrder = 0;
    bool displayed = true;
    const engine::Clock* clock = nullptr;
    uint64_t frame = 0;
    bool repaintRequested = true;

    std::shared_ptr<Element> focused;
    std::map<int, PointerState> pointers;
    std::vector<std::weak_ptr<Element>> geometryQueue;
    std::vector<std::weak_ptr<Element>> scheduled;
    double hiddenAtMs = -1;
};

}  // namespace ui
