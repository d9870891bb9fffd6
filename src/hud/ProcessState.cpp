#include "hud/ProcessState.h"

#include "hud/ArmorPlateButton.h"
#include "hud/AssaultButton.h"
#include "hud/CannonBallsButton.h"
#include "hud/Combats.h"
#include "hud/CurrenciesBox.h"
#include "hud/CustomSlots.h"
#include "hud/GunpowderBarrelButton.h"
#include "hud/HarpoonsButton.h"
#include "hud/HpProgressBar.h"
#include "hud/ItemPicture.h"
#include "hud/Map.h"
#include "hud/MapZoomSlider.h"
#include "hud/MiniMap.h"
#include "hud/PerformanceStats.h"
#include "hud/PortalPageRequests.h"
#include "hud/Quest.h"
#include "hud/Settings.h"
#include "hud/ShipDestroyedModal.h"
#include "hud/SpecialButton.h"
#include "hud/StartAttackButton.h"
#include "hud/StopAttackButton.h"
#include "hud/TextNotification.h"
#include "hud/ToggleRepairButton.h"
#include "hud/XpProgressBar.h"
#include "uikit/ProcessState.h"
#include "world/ProcessState.h"

namespace hud {

void ResetProcessState() {
    world::ResetProcessState();
    uikit::ResetProcessState();
    CurrenciesBox::ResetState();
    HpProgressBar::ResetState();
    XpProgressBar::ResetState();
    StartAttackButton::ResetState();
    StopAttackButton::ResetState();
    ToggleRepairButton::ResetState();
    AssaultButton::ResetState();
    CannonBallsButton::ResetState();
    HarpoonsButton::ResetState();
    ArmorPlateButton::ResetState();
    GunpowderBarrelButton::ResetState();
    SpecialButton::ResetState();
    CustomSlots::ResetState();
    ItemPicture::ResetState();
    MiniMap::ResetState();
    Map::ResetState();
    MapZoomSlider::ResetState();
    Settings::showRequested.Clear();
    Settings::hideRequested.Clear();
    Combats::ResetState();
    PerformanceStats::ResetState();
    ShipDestroyedModal::ResetState();
    TextNotification::ResetState();
    Quest::ResetState();
    MapZoomSlider::ResetState();
    PortalPageRequests::ResetState();
    Settings::ResetState();
}

}  // namespace hud
