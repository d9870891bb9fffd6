#include "hud/HarpoonsButton.h"

#include "scene/MapEntity.h"
#include "world/ActionsNetwork.h"

namespace hud {

const AmmunitionButton::Family HarpoonsButton::kFamily{
    "HARPOONS", "harpoon_", "harpoonGun", &scene::MapEntity::selectedHarpoonItem,
    &world::ActionsNetwork::SetHarpoonItem, 8, true, &HarpoonsButton::button,
    &scene::LocalShipEvents::harpoonsChanged};

HarpoonsButton::HarpoonsButton() : AmmunitionButton(kFamily) {}

bool HarpoonsButton::IsHarpoonKey(const std::string& key) { return key.starts_with(kFamily.keyPrefix); }

void HarpoonsButton::ResetState() { button = {}; }

}  // namespace hud
