#pragma once
#include <functional>
#include <utility>
#include <string>

#include "engine/Event.h"
#include "hud/AmmunitionButton.h"
#include "scene/LocalShipEvents.h"

namespace hud {

// HARPOONS: the harpoon gun's ammunition ("harpoon_" items, reload "harpoonGun"); an entry chooses on its
// tap and on its own click.
class HarpoonsButton : public AmmunitionButton {
public:
    static inline uikit::UIFactory::ActionButtonParts button;
    // Raised by NotifyChanged and by the local ship when its items or its harpoon change and while a cooldown
    // runs.
    static inline engine::Event<>& changed = scene::LocalShipEvents::harpoonsChanged;

    HarpoonsButton();

    static engine::Event<>::Id AddChangedListener(std::function<void()> listener) { return changed.Add(std::move(listener)); }
    static void RemoveChangedListener(engine::Event<>::Id id) { changed.Remove(id); }
    static void NotifyChanged() { changed.Raise(); }
    static bool IsHarpoonKey(const std::string& key);

    static void ResetState();

private:
    static const Family kFamily;
};

using HarpoonsButtonState = AmmunitionButton::ButtonState;

}  // namespace hud
