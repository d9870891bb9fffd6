#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "scene/LocalShipEvents.h"

namespace ui {
class Element;
}
namespace world {
class ActionsNetwork;
}

namespace hud {

// The own ship's map notifications: a centred column of large lines below the top edge, the newest first,
// hidden while the ship has none. Rebuilt whenever the local ship's notifications change.
class TextNotification : public engine::Component {
public:
    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene; leads to the local ship
    static inline engine::Event<> showRequested;
    static inline engine::Event<> hideRequested;
    // The ship entity raises the same event when the local ship's notifications change.
    static inline engine::Event<>& refreshRequested = scene::LocalShipEvents::notificationsChanged;
    std::shared_ptr<ui::Element> notificationList;

    static void Refresh() { refreshRequested.Raise(); }
    static void Show() { showRequested.Raise(); }
    static void Hide() { hideRequested.Raise(); }
    static engine::Event<>::Id AddShowListener(std::function<void()> listener);
    static void RemoveShowListener(engine::Event<>::Id id);
    static engine::Event<>::Id AddHideListener(std::function<void()> listener);
    static void RemoveHideListener(engine::Event<>::Id id);
    static engine::Event<>::Id AddRefreshListener(std::function<void()> listener);
    static void RemoveRefreshListener(engine::Event<>::Id id);

    void RebuildList();
    void OnShow();
    void OnHide();

    static void ResetState();

    void Awake() override;
};

}  // namespace hud
