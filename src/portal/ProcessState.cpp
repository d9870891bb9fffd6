#include "portal/ProcessState.h"

#include "hud/ProcessState.h"
#include "portal/PiratePortalButtons.h"
#include "portal/PiratePortalCashStore.h"
#include "portal/PiratePortalDiary.h"
#include "portal/PiratePortalDock.h"
#include "portal/PiratePortalGuild.h"
#include "portal/PiratePortalMapEvents.h"
#include "portal/PiratePortalMarket.h"
#include "portal/PiratePortalQuest.h"
#include "portal/PiratePortalSkills.h"

namespace portal {

void ResetProcessState() {
    hud::ResetProcessState();
    PiratePortalButtons::ResetState();
    PiratePortalCashStore::ResetState();
    PiratePortalDiary::ResetState();
    PiratePortalDock::ResetState();
    PiratePortalMarket::ResetState();
    PiratePortalQuest::ResetState();
    PiratePortalGuild::ResetState();
    PiratePortalMapEvents::ResetState();
    PiratePortalSkills::ResetState();
}

}  // namespace portal
