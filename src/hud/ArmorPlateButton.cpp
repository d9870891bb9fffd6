#include "hud/ArmorPlateButton.h"

#include "scene/MapEntity.h"
#include "world/ActionsNetwork.h"

namespace hud {

const SpecialToggleButton::Family ArmorPlateButton::kFamily{
    Side::Left, -80, "gui_icons_armor_plate", "special_4", scene::MapEntity::kSpecialArmorPlate,
    &world::ActionsNetwork::ToggleArmorPlate, &ArmorPlateButton::box, &scene::LocalShipEvents::armorPlateChanged};

ArmorPlateButton::ArmorPlateButton() : SpecialToggleButton(kFamily) {}

void ArmorPlateButton::ResetState() { box.reset(); }

}  // namespace hud
