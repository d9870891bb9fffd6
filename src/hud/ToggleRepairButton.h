#pragma once
#include <functional>
#include <utility>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "scene/LocalShipEvents.h"
#include "uikit/UIFactory.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
namespace world {
class ActionsNetwork;
}

namespace hud {

// REPAIR: switches the repair on and off; enabled while HP is missing, crossed while repairing, with the
// repair's cooldown over it and the hammer sounding while the repair works.
class ToggleRepairButton : public engine::Component {
public:
    static constexpr const char* kHammerSoundPath = "Sounds/e_hammer_spike";

    struct ButtonState {
        ToggleRepairButton* owner = nullptr;
        uikit::UIFactory::SetCooldownFunction setCooldown;
        std::shared_ptr<ui::Button> button;
        std::shared_ptr<ui::Element> disabledMark;
        std::shared_ptr<engine::AudioClip> hammerSound;

        void Refresh();
    };

    static inline uikit::UIFactory::ActionButtonParts button;
    // Raised by Refresh and by the local ship when its repairing flag or HP changes and while a cooldown runs.
    static inline engine::Event<>& refreshRequested = scene::LocalShipEvents::repairChanged;
    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene
    engine::Handle<engine::AudioSource> audioSource;       // added when the unit starts

    static engine::Event<>::Id AddRefreshListener(std::function<void()> listener) { return refreshRequested.Add(std::move(listener)); }
    static void RemoveRefreshListener(engine::Event<>::Id id) { refreshRequested.Remove(id); }
    static void Refresh() { refreshRequested.Raise(); }

    static void ResetState();
    void Awake() override;
    void Start() override;

private:
    std::unique_ptr<ButtonState> state;
};

}  // namespace hud
