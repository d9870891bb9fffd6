#pragma once
#include <functional>
#include <utility>
#include <string>

#include "engine/Event.h"
#include "hud/AmmunitionButton.h"
#include "scene/LocalShipEvents.h"

namespace hud {

// AMMO: the cannon's ammunition ("cannonball_" items, reload "cannonGun").
class CannonBallsButton : public AmmunitionButton {
public:
    static inline uikit::UIFactory::ActionButtonParts button;
    // Raised by NotifyChanged and by the local ship when its items or its cannon ball change and while a
    // cooldown runs.
    static inline engine::Event<>& changed = scene::LocalShipEvents::cannonBallsChanged;

    CannonBallsButton();

    static engine::Event<>::Id AddChangedListener(std::function<void()> listener) { return changed.Add(std::move(listener)); }
    static void RemoveChangedListener(engine::Event<>::Id id) { changed.Remove(id); }
    static void NotifyChanged() { changed.Raise(); }
    static bool IsCannonballKey(const std::string& key);

    static void ResetState();

private:
    static const Family kFamily;
};

using CannonBallsButtonState = AmmunitionButton::ButtonState;

}  // namespace hud
