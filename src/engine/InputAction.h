#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"

union SDL_Event;

namespace engine {

class InputActionMap;

// One control that drives an action: a key, a mouse button, a touch, or four keys making a 2D vector.
struct InputBinding {
    enum class Kind { Key, MouseButton, Touch, Composite2D };
    Kind kind = Kind::Key;
    int code = 0;                        // SDL keycode or mouse button
    int up = 0, down = 0, left = 0, right = 0;  // Composite2D keycodes

    static InputBinding Key(int keycode) { return {Kind::Key, keycode}; }
    static InputBinding Mouse(int button) { return {Kind::MouseButton, button}; }
    static InputBinding Touch() { return {Kind::Touch, 0}; }
    static InputBinding Keys2D(int up, int down, int left, int right) { return {Kind::Composite2D, 0, up, down, left, right}; }
};

// A named action of an action map. Buttons are performed when a binding is pressed and cancelled when it is
// released; 2D values are performed whenever the value changes to a non-zero one and cancelled when it
// returns to zero. Nothing fires while the action's map is disabled.
class InputAction {
public:
    enum class Type { Button, Value2D };
    struct CallbackContext {
        const InputAction* action = nullptr;
        Vec2 value;             // Value2D: the vector; Button: (1, 0) pressed, zero released
        int bindingIndex = -1;  // the binding that triggered it
    };

    InputAction(InputActionMap& map, std::string name, Type type) : map(map), name(std::move(name)), type(type) {}

    const std::string& Name() const { return name; }
    Type GetType() const { return type; }
    InputActionMap& Map() const { return map; }
    bool Enabled() const;

    InputAction& AddBinding(InputBinding b) {
        bindings.push_back(b);
        held.push_back(false);
        return *this;
    }
    const std::vector<InputBinding>& Bindings() const { return bindings; }

    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    bool IsPressed() const;
    // A press of a binding arrived for the frame now running.
    bool WasPressedThisFrame() const;
    Vec2 ReadValue() const { return value; }

    // Fed by InputActions; frame is the number of the frame the event belongs to.
    void Feed(const SDL_Event& e, long long frame);
    // The map was disabled: anything held is released and cancelled.
    void ReleaseAll();

private:
    void SetHeld(std::size_t index, bool down, long long frame);
    Vec2 CompositeValue() const;

    InputActionMap& map;
    std::string name;
    Type type;
    std::vector<InputBinding> bindings;
    std::vector<bool> held;
    std::vector<int> keysDown;  // for composites
    Vec2 value;
    long long pressFrame = -1;
    const long long* frameNow = nullptr;
    friend class InputActions;
};

}  // namespace engine
