#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/InputAction.h"

namespace engine {

// A named group of actions, enabled and disabled together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    bool Enabled() const { return enabled; }
    void Enable() { enabled = true; }
    void Disable();

    InputAction& AddAction(std::string actionName, InputAction::Type type = InputAction::Type::Button);
    InputAction* FindAction(std::string_view actionName) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions; }

private:
    std::string name;
    bool enabled = false;
    std::vector<std::unique_ptr<InputAction>> actions;
};

}  // namespace engine
