#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "scene/LocalShipEvents.h"

namespace ui {
class RadialFillImage;
}
namespace world {
class PlayersNetwork;
}

namespace hud {

// The radial indicator of the own ship's pending logout: hidden while none is pending, otherwise a share of a
// disc, the logging-out time left over the logout's whole length.
class Logout : public engine::Component {
public:
    static constexpr const char* kLogoutCountdown = "logout";
    static constexpr float kFullRadius = 0.5f;
    // At or below this logging-out time (ms) the logout is as good as done.
    static constexpr float kDoneAt = 100;

    engine::Handle<world::PlayersNetwork> playersNetwork;  // set in the scene
    std::shared_ptr<ui::RadialFillImage> radialImage;
    // Raised for any ship whose logging-out time changes (the ship entity raises the same event).
    static inline engine::Event<>& refreshRequested = scene::LocalShipEvents::loggingOutChanged;

    static void Refresh() {
        if (refreshRequested.HasHandlers()) refreshRequested.Raise();
    }
    static engine::Event<>::Id AddRefreshListener(std::function<void()> listener);
    static void RemoveRefreshListener(engine::Event<>::Id id);

    void UpdateIndicator();
    bool IndicatorShown() const;

    void Awake() override;

private:
    void ShowIndicator(bool shown);
};

}  // namespace hud
