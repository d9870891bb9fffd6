#pragma once
#include <functional>
#include <utility>
#include <memory>

#include "engine/Event.h"
#include "hud/SpecialToggleButton.h"
#include "scene/LocalShipEvents.h"

namespace hud {

// The armor plate toggle, left of the control panel's frame ("special_4", bit 2 of enabledSpecials).
class ArmorPlateButton : public SpecialToggleButton {
public:
    static inline std::shared_ptr<ui::Element> box;
    // Raised by NotifyChanged and by the local ship when its enabled specials or its items change.
    static inline engine::Event<>& changed = scene::LocalShipEvents::armorPlateChanged;

    ArmorPlateButton();

    static engine::Event<>::Id AddChangedListener(std::function<void()> listener) { return changed.Add(std::move(listener)); }
    static void RemoveChangedListener(engine::Event<>::Id id) { changed.Remove(id); }
    static void NotifyChanged() { changed.Raise(); }

    static void ResetState();

private:
    static const Family kFamily;
};

using ArmorPlateButtonState = SpecialToggleButton::ButtonState;

}  // namespace hud
