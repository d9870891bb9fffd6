#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "scene/LocalShipEvents.h"

namespace ui {
class Button;
class Element;
}  // namespace ui
namespace world {
class ActionsNetwork;
}

namespace hud {

// The dialog shown when the own ship is destroyed: a dark red veil, the wreck and a "Respawn" button that
// becomes usable after a short countdown shown in its caption. Pressing it asks the server for a respawn.
class ShipDestroyedModal : public engine::Component {
public:
    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene
    float respawnDelay = 5;
    float respawnCountdown = 0;
    std::shared_ptr<ui::Button> respawnButton;
    std::shared_ptr<ui::Element> dialogElement;

    // Raised by Show and by the ship registry when the local ship is destroyed.
    static inline engine::Event<>& showRequested = scene::LocalShipEvents::destroyed;
    static inline engine::Event<> hideRequested;

    static void Show() { showRequested.Raise(); }
    static void Hide() { hideRequested.Raise(); }
    static engine::Event<>::Id AddShowListener(std::function<void()> listener);
    static void RemoveShowListener(engine::Event<>::Id id);
    static engine::Event<>::Id AddHideListener(std::function<void()> listener);
    static void RemoveHideListener(engine::Event<>::Id id);

    // What the dialog shows and hides: the interface shares one document, so the dialog's own layer over the
    // screen (the veil and the dialog) stands for the document's root.
    struct ModalState {
        ShipDestroyedModal* owner = nullptr;
        std::shared_ptr<ui::Element> root;
        std::shared_ptr<ui::Element> dialog;

        void OnShow();
        void OnHide();
        void OnRespawnClicked();
    };
    ModalState modalState;

    // "Respawn", with the seconds left while the countdown runs.
    static std::string RespawnCaption(float countdown);
    static void ResetState() { hideRequested.Clear(); }

    void Awake() override;
    void Update() override;
};

}  // namespace hud
