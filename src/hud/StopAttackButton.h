#pragma once
#include <functional>
#include <utility>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "scene/LocalShipEvents.h"
#include "uikit/UIFactory.h"

namespace world {
class ActionsNetwork;
}

namespace hud {

// STOP: stops the attack; enabled only while the local ship attacks.
class StopAttackButton : public engine::Component {
public:
    struct ButtonState {
        StopAttackButton* owner = nullptr;
        std::shared_ptr<ui::Button> button;

        void Refresh();
    };

    static inline uikit::UIFactory::ActionButtonParts button;
    // Raised by Refresh and by the local ship when its attacking flag changes.
    static inline engine::Event<>& refreshRequested = scene::LocalShipEvents::stopAttackChanged;
    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene

    static engine::Event<>::Id AddRefreshListener(std::function<void()> listener) { return refreshRequested.Add(std::move(listener)); }
    static void RemoveRefreshListener(engine::Event<>::Id id) { refreshRequested.Remove(id); }
    static void Refresh() { refreshRequested.Raise(); }

    static void ResetState();
    void Awake() override;

private:
    std::unique_ptr<ButtonState> state;
};

}  // namespace hud
