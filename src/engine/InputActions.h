#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/InputActionMap.h"
#include "engine/Math.h"

namespace engine {

class Input;
class Scene;

// The project's input actions: named action maps fed from the raw events of the scene's Input, plus the
// pointer's screen position. One project instance serves the client; tests may build their own.
class InputActions {
public:
    InputActions() = default;
    ~InputActions();

    static InputActions& Current();

    InputActionMap& AddMap(std::string name);
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or the first action of that name in any map.
    InputAction* FindAction(std::string_view nameOrPath) const;
    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return maps; }
    void Clear();
    // An action of an enabled map is bound to this key (on its own or in a 2D composite).
    bool TakesKey(int keycode) const;

    // Listens to the scene's Input (scene.input must be set). A later attach replaces the earlier one;
    // after Detach the old listener does nothing, so the Input may outlive or predate us.
    void Attach(Scene& scene);
    void Detach();
    bool Attached() const { return link != nullptr; }

    Vec2 PointerPosition() const { return pointer; }
    // A mouse or touch has reported a position since attaching.
    bool HasPointer() const { return hasPointer; }

    void Feed(const SDL_Event& e);

private:
    struct Link {
        InputActions* owner;
        const long long* frameCount;
    };
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::shared_ptr<Link> link;
    Vec2 pointer;
    bool hasPointer = false;
};

}  // namespace engine
