#pragma once

namespace engine {
class InputActions;
class Scene;
}

namespace scene {

// The project's input action asset: the "Controller" map (map control) and the "Chat" map (chat typing)
// with their bindings, built into engine::InputActions::Current().
class ProjectInputActions {
public:
    // Builds the asset once and listens to the scene's input; "Controller" starts enabled, "Chat" disabled.
    static void Install(engine::Scene& scene);
    static void Build(engine::InputActions& actions);
};

}  // namespace scene
