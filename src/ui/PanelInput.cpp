// Pointer, wheel and keyboard input of a panel, and the SDL event mapping.
#include <algorithm>

#include "engine/InputActions.h"
#include "ui/Panel.h"

namespace ui {

namespace {

Element* PickRecursive(Element& e, const Transform2D& parentWorld, Vec2 point, bool isRoot) {
    const ResolvedStyle& rs = e.Resolved();
    if (rs.box.display == DisplayStyle::None) return nullptr;
    Transform2D world = parentWorld * e.LocalTransform();
    Vec2 local = world.Inverse().Apply(point);
    bool inside = e.ContainsPoint(local);
    // Children of a clipping element are only hit inside it.
    if (rs.paint.overflow == Overflow::Hidden && !inside) return nullptr;
    const auto& kids = e.HierarchyChildren();
    for (size_t i = kids.size(); i-- > 0;) {
        if (Element* hit = PickRecursive(*kids[i], world, point, false)) return hit;
    }
    // Opacity 0 still picks; hidden and ignoring elements do not.
    if (!isRoot && inside && e.GetPickingMode() == PickingMode::Position && e.IsVisible()) return &e;
    return nullptr;
}

unsigned ModifiersFromSdl(Uint16 mod) {
    unsigned m = kModifierNone;
    if (mod & KMOD_SHIFT) m |= kModifierShift;
    if (mod & KMOD_CTRL) m |= kModifierControl;
    if (mod & KMOD_ALT) m |= kModifierAlt;
    if (mod & KMOD_GUI) m |= kModifierCommand;
    return m;
}

int ButtonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return static_cast<int>(MouseButton::Left);
        case SDL_BUTTON_RIGHT: return static_cast<int>(MouseButton::Right);
        case SDL_BUTTON_MIDDLE: return static_cast<int>(MouseButton::Middle);
        default: return static_cast<int>(b) - 1;
    }
}

}  // namespace

Element* Panel::Pick(Vec2 point) const {
    if (!displayed) return nullptr;
    return PickRecursive(*root, Transform2D{}, point, true);
}

Element* Panel::ElementUnderPointer(int pointerId) const {
    auto it = pointers.find(pointerId);
    if (it == pointers.end() || !it->second.known) return nullptr;
    return Pick(it->second.position);
}

bool Panel::IsPointerOver(int pointerId) const {
    if (pointerId >= 0) return ElementUnderPointer(pointerId) != nullptr;
    // -1: the mouse, or a touch that is down.
    for (const auto& [id, st] : pointers) {
        if (!st.known) continue;
        if (id != kMousePointerId && st.pressedButtons == 0) continue;
        if (Pick(st.position)) return true;
    }
    return false;
}

template <class E>
void Panel::FillPointer(E& e, int pointerId, const PointerInput& in, const PointerState& st) {
    e.pointerId = pointerId;
    e.position = in.position;
    e.modifiers = in.modifiers;
    e.pressedButtons = st.pressedButtons;
    e.clickCount = in.clickCount;
    e.isPrimary = pointerId == kMousePointerId || pointerId == 1;
}

void Panel::UpdateHover(int pointerId, const PointerInput& in) {
    PointerState& st = Pointer(pointerId);
    Element* top = Pick(in.position);
    std::vector<std::shared_ptr<Element>> chain;
    for (Element* p = top; p; p = p->Parent()) chain.push_back(p->shared_from_this());
    std::reverse(chain.begin(), chain.end());

    std::vector<std::shared_ptr<Element>> old;
    for (auto& w : st.hovered)
        if (auto e = w.lock()) old.push_back(e);
    auto contains = [](const std::vector<std::shared_ptr<Element>>& v, const Element* e) {
        return std::any_of(v.begin(), v.end(), [&](const auto& p) { return p.get() == e; });
    };
    auto oldOver = st.over.lock();
    st.hovered.clear();
    for (auto& e : chain) st.hovered.push_back(e);
    st.over = top ? top->weak_from_this() : std::weak_ptr<Element>{};

    if (oldOver.get() != top) {
        if (oldOver && oldOver->GetPanel() == this) {
            PointerOutEvent out;
            FillPointer(out, pointerId, in, st);
            Dispatch(out, oldOver.get());
        }
        if (top) {
            PointerOverEvent over;
            FillPointer(over, pointerId, in, st);
            Dispatch(over, top);
        }
    }
    // Leave the deepest first, enter the outermost first.
    for (size_t i = old.size(); i-- > 0;) {
        if (contains(chain, old[i].get()) || old[i]->GetPanel() != this) continue;
        PointerLeaveEvent leave;
        FillPointer(leave, pointerId, in, st);
        Dispatch(leave, old[i].get());
    }
    for (auto& e : chain) {
        if (contains(old, e.get())) continue;
        PointerEnterEvent enter;
        FillPointer(enter, pointerId, in, st);
        Dispatch(enter, e.get());
    }
}

void Panel::PointerDown(const PointerInput& in) {
    PointerState& st = Pointer(in.pointerId);
    st.delta = st.known ? in.position - st.position : Vec2{};
    st.position = in.position;
    st.known = true;
    if (in.button >= 0) st.pressedButtons |= 1u << in.button;
    UpdateHover(in.pointerId, in);
    auto captured = st.capture.lock();
    Element* target = captured ? captured.get() : Pick(in.position);
    st.pressedOn = target ? target->weak_from_this() : std::weak_ptr<Element>{};
    st.pressedButton = in.button;
    if (!target) {
        ClearFocus();
        return;
    }
    auto keep = target->shared_from_this();
    PointerDownEvent e;
    FillPointer(e, in.pointerId, in, st);
    e.button = in.button;
    Dispatch(e, target);
    if (e.IsDefaultPrevented()) return;
    // A press focuses the nearest focusable element; elsewhere it takes focus away.
    Element* f = target;
    while (f && !f->CanGrabFocus()) f = f->Parent();
    if (f && f->GetPanel() == this)
        SetFocus(f);
    else
        ClearFocus();
}

void Panel::PointerMove(const PointerInput& in) {
    PointerState& st = Pointer(in.pointerId);
    Vec2 delta = st.known ? in.position - st.position : Vec2{};
    st.position = in.position;
    st.known = true;
    UpdateHover(in.pointerId, in);
    auto captured = st.capture.lock();
    Element* target = captured ? captured.get() : Pick(in.position);
    if (!target) return;
    auto keep = target->shared_from_this();
    PointerMoveEvent e;
    FillPointer(e, in.pointerId, in, st);
    e.deltaPosition = delta;
    Dispatch(e, target);
}

void Panel::PointerUp(const PointerInput& in) {
    PointerState& st = Pointer(in.pointerId);
    st.position = in.position;
    st.known = true;
    if (in.button >= 0) st.pressedButtons &= ~(1u << in.button);
    auto captured = st.capture.lock();
    Element* hit = Pick(in.position);
    Element* target = captured ? captured.get() : hit;
    std::shared_ptr<Element> keep = target ? target->shared_from_this() : nullptr;
    if (target) {
        PointerUpEvent e;
        FillPointer(e, in.pointerId, in, st);
        e.button = in.button;
        Dispatch(e, target);
    }
    // A click: the primary button went down and up over the same element.
    auto pressed = st.pressedOn.lock();
    if (pressed && in.button == static_cast<int>(MouseButton::Left) && st.pressedButton == in.button && hit &&
        (hit == pressed.get() || pressed->IsAncestorOf(hit)) && pressed->GetPanel() == this) {
        ClickEvent click;
        FillPointer(click, in.pointerId, in, st);
        click.button = in.button;
        Dispatch(click, pressed.get());
    }
    if (st.pressedButtons == 0) {
        st.pressedOn.reset();
        // Capture ends with the last button.
        if (auto c = st.capture.lock()) ReleasePointer(c.get(), in.pointerId);
    }
    if (in.pointerId != kMousePointerId && st.pressedButtons == 0) {
        // A lifted finger is no longer over anything.
        PointerInput away = in;
        away.position = {-1e9f, -1e9f};
        st.position = away.position;
        UpdateHover(in.pointerId, away);
        st.known = false;
    }
}

void Panel::PointerCancel(int pointerId) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) return;
    if (auto c = it->second.capture.lock()) ReleasePointer(c.get(), pointerId);
    it->second.pressedButtons = 0;
    it->second.pressedOn.reset();
}

void Panel::Wheel(const PointerInput& in, Vec2 delta) {
    PointerState& st = Pointer(in.pointerId);
    st.position = in.position;
    st.known = true;
    Element* target = Pick(in.position);
    if (!target) return;
    auto keep = target->shared_from_this();
    WheelEvent e;
    FillPointer(e, in.pointerId, in, st);
    e.delta = delta;
    Dispatch(e, target);
}

bool Panel::LeftToActions(SDL_Keycode key) const {
    return focused && focused->TakesKeyboard() && focused->LeavesKeyToActions(key) &&
           engine::InputActions::Current().TakesKey(key);
}

bool Panel::KeyDown(SDL_Keycode key, unsigned modifiers) {
    std::shared_ptr<Element> target = focused ? focused : root;
    const bool entry = focused && focused->TakesKeyboard();
    KeyDownEvent e;
    e.keyCode = key;
    e.modifiers = modifiers;
    Dispatch(e, target.get());
    if (e.IsDefaultPrevented() || e.IsPropagationStopped()) return true;
    // the bound action is the key's one effect: no submit or focus move of our own as well
    if (LeftToActions(key)) return false;
    switch (key) {
        case SDLK_TAB:
            FocusNext((modifiers & kModifierShift) != 0);
            return focused != nullptr;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: {
            if (!focused) return false;
            auto keep = focused;
            NavigationSubmitEvent s;
            Dispatch(s, keep.get());
            return entry || s.IsPropagationStopped();
        }
        case SDLK_ESCAPE: {
            NavigationCancelEvent c;
            Dispatch(c, target.get());
            return entry || c.IsPropagationStopped();
        }
        case SDLK_LEFT: case SDLK_RIGHT: case SDLK_UP: case SDLK_DOWN: {
            if (!focused) return false;
            NavigationMoveEvent m;
            m.direction = key == SDLK_LEFT ? NavigationDirection::Left
                          : key == SDLK_RIGHT ? NavigationDirection::Right
                          : key == SDLK_UP ? NavigationDirection::Up : NavigationDirection::Down;
            auto keep = focused;
            Dispatch(m, keep.get());
            if (m.IsPropagationStopped() || m.IsDefaultPrevented()) return true;
            // Unused arrows move the focus through the tab order.
            FocusNext(m.direction == NavigationDirection::Left || m.direction == NavigationDirection::Up);
            return true;
        }
        default: return entry;
    }
}

bool Panel::KeyUp(SDL_Keycode key) {
    if (!focused || !focused->TakesKeyboard()) return false;
    // the release belongs where the press went, or the action would stay held
    return !LeftToActions(key);
}

bool Panel::TextInput(const std::string& utf8) {
    if (!focused) return false;
    auto keep = focused;
    TextInputEvent e;
    e.text = utf8;
    Dispatch(e, keep.get());
    return keep->TakesKeyboard() || e.IsPropagationStopped();
}

bool Panel::HandleEvent(const SDL_Event& ev) {
    if (!displayed) return false;
    switch (ev.type) {
        case SDL_MOUSEMOTION: {
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return false;
            PointerInput in{kMousePointerId, {float(ev.motion.x), float(ev.motion.y)}, -1,
                            ModifiersFromSdl(SDL_GetModState()), 0};
            PointerMove(in);
            return CapturingElement(kMousePointerId) || Pick(in.position);
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) return false;
            PointerInput in{kMousePointerId, {float(ev.button.x), float(ev.button.y)}, ButtonFromSdl(ev.button.button),
                            ModifiersFromSdl(SDL_GetModState()), ev.button.clicks};
            bool over = CapturingElement(kMousePointerId) || Pick(in.position);
            if (ev.type == SDL_MOUSEBUTTONDOWN) PointerDown(in);
            else PointerUp(in);
            return over;
        }
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            float dy = ev.wheel.preciseY, dx = ev.wheel.preciseX;
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) { dx = -dx; dy = -dy; }
            PointerInput in{kMousePointerId, {float(mx), float(my)}, -1, ModifiersFromSdl(SDL_GetModState()), 0};
            bool over = Pick(in.position) != nullptr;
            // Positive SDL y scrolls up; ours scrolls down.
            Wheel(in, {dx, -dy});
            return over;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int id = 1 + static_cast<int>(static_cast<unsigned long long>(ev.tfinger.fingerId) % 64);
            PointerInput in{id, {ev.tfinger.x * size.x, ev.tfinger.y * size.y}, static_cast<int>(MouseButton::Left),
                            kModifierNone, 1};
            bool over = CapturingElement(id) || Pick(in.position);
            if (ev.type == SDL_FINGERDOWN) PointerDown(in);
            else if (ev.type == SDL_FINGERUP) PointerUp(in);
            else PointerMove(in);
            return over;
        }
        case SDL_KEYDOWN:
            if (!focused) return false;
            return KeyDown(ev.key.keysym.sym, ModifiersFromSdl(ev.key.keysym.mod));
        case SDL_KEYUP:
            return KeyUp(ev.key.keysym.sym);
        case SDL_TEXTINPUT:
            return TextInput(ev.text.text);
        default: return false;
    }
}

}  // namespace ui
