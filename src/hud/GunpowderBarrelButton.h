#pragma once
#include <functional>
#include <utility>
#include <memory>

#include "engine/Event.h"
#include "hud/SpecialToggleButton.h"
#include "scene/LocalShipEvents.h"

namespace hud {

// The gunpowder barrel toggle, right of the control panel's frame ("special_3", bit 1 of enabledSpecials).
class GunpowderBarrelButton : public SpecialToggleButton {
public:
    static inline std::shared_ptr<ui::Element> box;
    // Raised by NotifyChanged and by the local ship when its enabled specials or its items change.
    static inline engine::Event<>& changed = scene::LocalShipEvents::gunpowderBarrelChanged;

    GunpowderBarrelButton();

    static engine::Event<>::Id AddChangedListener(std::function<void()> listener) { return changed.Add(std::move(listener)); }
    static void RemoveChangedListener(engine::Event<>::Id id) { changed.Remove(id); }
    static void NotifyChanged() { changed.Raise(); }

    static void ResetState();

private:
    static const Family kFamily;
};

using GunpowderBarrelButtonState = SpecialToggleButton::ButtonState;

}  // namespace hud
