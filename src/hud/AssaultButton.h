#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "uikit/UIFactory.h"

namespace world {
class ActionsNetwork;
}

namespace hud {

class AssaultButton;

// What the assault button's poll and click act on.
struct AssaultButtonState {
    AssaultButton* owner = nullptr;
    std::shared_ptr<ui::Button> button;

    // Enabled exactly while the selected target is heavily damaged, without ripple, within 1 world unit.
    void Poll();
    // Disabled at once, so a second tap before the next poll sends nothing; then the command.
    void OnClicked();
};

// ASSAULT: boards a heavily damaged target alongside; it checks its own rule every 250 ms.
class AssaultButton : public engine::Component {
public:
    static constexpr double kPollMs = 250;
    static constexpr float kRange = 1;

    static inline uikit::UIFactory::ActionButtonParts button;
    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene

    static void ResetState();
    void Awake() override;

private:
    std::unique_ptr<AssaultButtonState> state;
};

}  // namespace hud
