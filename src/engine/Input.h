#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"

union SDL_Event;

namespace engine {

// Raw input state of the current frame, fed from SDL events; action maps and the UI build on it.
class Input {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    // Clears the per-frame edges; called before the frame's events are fed.
    void BeginFrame();
    void Feed(const SDL_Event& event);
    // Everyone who wants the raw events (UI panels, action maps) listens here, in registration order.
    int AddListener(Listener listener);
    void RemoveListener(int id);

    Vec2 PointerPosition() const { return pointer; }  // screen pixels, origin top-left
    bool MouseButton(int button) const { return buttons.count(button) != 0; }
    bool MouseButtonDown(int button) const { return pressed.count(button) != 0; }
    bool MouseButtonUp(int button) const { return released.count(button) != 0; }
    bool Key(int sdlKeycode) const { return keys.count(sdlKeycode) != 0; }
    bool KeyDown(int sdlKeycode) const { return keysPressed.count(sdlKeycode) != 0; }
    float WheelDelta() const { return wheel; }

    // For tests and scripted runs: inject events as if SDL had sent them.
    void InjectPointer(Vec2 position);
    void InjectMouseButton(int button, bool down);
    void InjectKey(int sdlKeycode, bool down);

private:
    Vec2 pointer;
    std::set<int> buttons, pressed, released, keys, keysPressed;
    float wheel = 0;
    std::vector<std::pair<int, Listener>> listeners;
    int lastId = 0;
};

}  // namespace engine
