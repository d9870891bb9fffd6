#include "hud/GunpowderBarrelButton.h"

#include "scene/MapEntity.h"
#include "world/ActionsNetwork.h"

namespace hud {

const SpecialToggleButton::Family GunpowderBarrelButton::kFamily{
    Side::Right, -75, "gui_icons_barrel", "special_3", scene::MapEntity::kSpecialGunpowderBarrel,
    &world::ActionsNetwork::ToggleGunpowderBarrel, &GunpowderBarrelButton::box,
    &scene::LocalShipEvents::gunpowderBarrelChanged};

GunpowderBarrelButton::GunpowderBarrelButton() : SpecialToggleButton(kFamily) {}

void GunpowderBarrelButton::ResetState() { box.reset(); }

}  // namespace hud
