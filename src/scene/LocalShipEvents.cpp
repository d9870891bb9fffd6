#include "scene/LocalShipEvents.h"

namespace scene {

void LocalShipEvents::ResetState() {
    hpChanged.Clear();
    xpChanged.Clear();
    currenciesChanged.Clear();
    startAttackChanged.Clear();
    stopAttackChanged.Clear();
    repairChanged.Clear();
    cannonBallsChanged.Clear();
    harpoonsChanged.Clear();
    gunpowderBarrelChanged.Clear();
    armorPlateChanged.Clear();
    specialChanged.Clear();
    questsChanged.Clear();
    notificationsChanged.Clear();
    loggingOutChanged.Clear();
    mapEventsCountChanged.Clear();
    pvpPointsChanged.Clear();
    guildTagChanged.Clear();
    destroyed.Clear();
}

}  // namespace scene
