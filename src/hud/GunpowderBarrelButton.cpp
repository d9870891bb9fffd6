#include "hud/GunpowderBarrelButton.h"

#include "scene/MapEntity.h"
#include "world/ActionsNetwork.h"

namespace hud {

const SpecialToggleButton::Family GunpowderBarrelButton::kFamily{
    Side::Right, -75, "gui_icons_barrel", "special_3", scene::MapEntity::kSpecialGunpowderBarrel,
    &world::ActionsNetwork::ToggleGunpowderBarrel, &GunpowderBarrelButton::box,
    &scene::LocalShipEvents::gunpowderBarrelChanged};

GunpowderBarrelButton::GunpowderBarrelButton() : SpecialToggleButton(kFamily) {}

engine::Event<>::Id GunpowderBarrelButton::AddChangedListener(std::function<void()> listener) {
    return changed.Add(std::move(listener));
}

void GunpowderBarrelButton::RemoveChangedListener(engine::Event<>::Id id) { changed.Remove(id); }

void GunpowderBarrelButton::NotifyChanged() { changed.Raise(); }

void GunpowderBarrelButton::ResetState() { box.reset(); }

}  // namespace hud
