#include "engine/InputActions.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Input.h"
#include "engine/Scene.h"

namespace engine {

// ---- InputAction

bool InputAction::Enabled() const { return map.Enabled(); }

bool InputAction::IsPressed() const {
    for (bool h : held)
        if (h) return true;
    return false;
}

bool InputAction::WasPressedThisFrame() const {
    return Enabled() && frameNow && pressFrame >= 0 && pressFrame == *frameNow;
}

Vec2 InputAction::CompositeValue() const {
    Vec2 v;
    auto down = [&](int key) { return key != 0 && std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end(); };
    for (const auto& b : bindings) {
        if (b.kind != InputBinding::Kind::Composite2D) continue;
        if (down(b.right)) v.x += 1;
        if (down(b.left)) v.x -= 1;
        if (down(b.up)) v.y += 1;
        if (down(b.down)) v.y -= 1;
    }
    v.x = Clamp(v.x, -1, 1);
    v.y = Clamp(v.y, -1, 1);
    // diagonals keep unit length, as a stick would report them
    return v.Length() > 1 ? v.Normalized() : v;
}

void InputAction::SetHeld(std::size_t index, bool down, long long frame) {
    if (held[index] == down) return;
    held[index] = down;
    CallbackContext ctx{this, down ? Vec2{1, 0} : Vec2{}, static_cast<int>(index)};
    if (down) {
        pressFrame = frame;
        value = {1, 0};
        performed.Raise(ctx);
    } else if (!IsPressed()) {
        value = {};
        canceled.Raise(ctx);
    }
}

void InputAction::Feed(const SDL_Event& e, long long frame) {
    if (!Enabled()) return;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& b = bindings[i];
        switch (b.kind) {
            case InputBinding::Kind::Key:
                if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == b.code && !e.key.repeat)
                    SetHeld(i, e.type == SDL_KEYDOWN, frame);
                break;
            case InputBinding::Kind::MouseButton:
                // touches arrive once as touches; SDL's mouse copies of them are skipped
                if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.button == b.code &&
                    e.button.which != SDL_TOUCH_MOUSEID)
                    SetHeld(i, e.type == SDL_MOUSEBUTTONDOWN, frame);
                break;
            case InputBinding::Kind::Touch:
                if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP) SetHeld(i, e.type == SDL_FINGERDOWN, frame);
                break;
            case InputBinding::Kind::Composite2D: {
                if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) break;
                int k = e.key.keysym.sym;
                if (k != b.up && k != b.down && k != b.left && k != b.right) break;
                std::erase(keysDown, k);
                if (e.type == SDL_KEYDOWN) keysDown.push_back(k);
                Vec2 v = CompositeValue();
                if (v == value) break;
                value = v;
                CallbackContext ctx{this, v, static_cast<int>(i)};
                if (v.Length() > 0) {
                    if (pressFrame < frame) pressFrame = frame;
                    performed.Raise(ctx);
                } else {
                    canceled.Raise(ctx);
                }
                break;
            }
        }
    }
}

void InputAction::ReleaseAll() {
    bool any = IsPressed() || value.Length() > 0;
    std::fill(held.begin(), held.end(), false);
    keysDown.clear();
    value = {};
    if (any) canceled.Raise(CallbackContext{this, {}, -1});
}

// ---- InputActionMap

void InputActionMap::Disable() {
    if (!enabled) return;
    enabled = false;
    for (auto& a : actions) a->ReleaseAll();
}

InputAction& InputActionMap::AddAction(std::string actionName, InputAction::Type type) {
    actions.push_back(std::make_unique<InputAction>(*this, std::move(actionName), type));
    return *actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view actionName) const {
    for (auto& a : actions)
        if (a->Name() == actionName) return a.get();
    return nullptr;
}

// ---- InputActions

InputActions::~InputActions() { Detach(); }

InputActions& InputActions::Current() {
    static InputActions project;
    return project;
}

InputActionMap& InputActions::AddMap(std::string name) {
    maps.push_back(std::make_unique<InputActionMap>(std::move(name)));
    return *maps.back();
}

InputActionMap* InputActions::FindActionMap(std::string_view name) const {
    for (auto& m : maps)
        if (m->Name() == name) return m.get();
    return nullptr;
}

InputAction* InputActions::FindAction(std::string_view nameOrPath) const {
    if (auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        auto* m = FindActionMap(nameOrPath.substr(0, slash));
        return m ? m->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (auto& m : maps)
        if (auto* a = m->FindAction(nameOrPath)) return a;
    return nullptr;
}

bool InputActions::TakesKey(int keycode) const {
    for (const auto& m : maps) {
        if (!m->Enabled()) continue;
        for (const auto& a : m->Actions())
            for (const InputBinding& b : a->Bindings()) {
                if (b.kind == InputBinding::Kind::Key && b.code == keycode) return true;
                if (b.kind == InputBinding::Kind::Composite2D &&
                    (b.up == keycode || b.down == keycode || b.left == keycode || b.right == keycode))
                    return true;
            }
    }
    return false;
}

void InputActions::Clear() {
    Detach();
    maps.clear();
    hasPointer = false;
}

void InputActions::Attach(Scene& scene) {
    Detach();
    if (!scene.input) return;
    link = std::make_shared<Link>(Link{this, &scene.time.frameCount});
    for (auto& m : maps)
        for (auto& a : m->Actions()) a->frameNow = link->frameCount;
    std::weak_ptr<Link> weak = link;
    scene.input->AddListener([weak](const SDL_Event& e) {
        if (auto l = weak.lock()) l->owner->Feed(e);
    });
}

void InputActions::Detach() {
    link.reset();
    for (auto& m : maps)
        for (auto& a : m->Actions()) a->frameNow = nullptr;
}

void InputActions::Feed(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            pointer = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            hasPointer = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pointer = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            hasPointer = true;
            break;
        default: break;
    }
    // events come before the frame they belong to starts counting
    long long frame = link ? *link->frameCount + 1 : 0;
    for (auto& m : maps)
        for (auto& a : m->Actions()) {
            if (link && !a->frameNow) a->frameNow = link->frameCount;
            a->Feed(e, frame);
        }
}

}  // namespace engine
