#include "hud/CannonBallsButton.h"

#include "scene/MapEntity.h"
#include "world/ActionsNetwork.h"

namespace hud {

const AmmunitionButton::Family CannonBallsButton::kFamily{
    "AMMO", "cannonball_", "cannonGun", &scene::MapEntity::selectedCannonballItem,
    &world::ActionsNetwork::SetCannonballItem, 5, false, &CannonBallsButton::button,
    &scene::LocalShipEvents::cannonBallsChanged};

CannonBallsButton::CannonBallsButton() : AmmunitionButton(kFamily) {}

bool CannonBallsButton::IsCannonballKey(const std::string& key) { return key.starts_with(kFamily.keyPrefix); }

void CannonBallsButton::ResetState() { button = {}; }

}  // namespace hud
