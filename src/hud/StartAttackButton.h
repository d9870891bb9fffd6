#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "scene/LocalShipEvents.h"
#include "uikit/UIFactory.h"

namespace world {
class ActionsNetwork;
}

namespace hud {

// ATTACK: starts the attack on the selected target; its counter shows the guns' reloads.
class StartAttackButton : public engine::Component {
public:
    struct ButtonState {
        StartAttackButton* owner = nullptr;
        std::shared_ptr<ui::Label> counter;

        void Refresh();
    };

    static inline uikit::UIFactory::ActionButtonParts button;
    // Raised by Refresh and by the local ship when its attacking flag changes and while a cooldown runs.
    static inline engine::Event<>& refreshRequested = scene::LocalShipEvents::startAttackChanged;
    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene

    static engine::Event<>::Id AddRefreshListener(std::function<void()> listener) { return refreshRequested.Add(std::move(listener)); }
    static void RemoveRefreshListener(engine::Event<>::Id id) { refreshRequested.Remove(id); }
    static void Refresh() { refreshRequested.Raise(); }
    // The reload label: the running reloads in seconds with one decimal and a fixed point, the cannon's
    // first ("1.5", "2.3", "1.5 | 2.3"); "" when neither runs.
    static std::string FormatReload(std::int32_t cannonMs, std::int32_t harpoonMs);

    static void ResetState();
    void Awake() override;

private:
    std::unique_ptr<ButtonState> state;
};

}  // namespace hud
