#include "hud/Build.h"

#include "engine/SceneObject.h"
#include "hud/ArmorPlateButton.h"
#include "hud/CannonBallsButton.h"
#include "hud/Combats.h"
#include "hud/CurrenciesBox.h"
#include "hud/GunpowderBarrelButton.h"
#include "hud/HarpoonsButton.h"
#include "hud/HpProgressBar.h"
#include "hud/Logout.h"
#include "hud/MiniMap.h"
#include "hud/PanelSelection.h"
#include "hud/PerformanceStats.h"
#include "hud/PerformanceStatsBox.h"
#include "hud/Quest.h"
#include "hud/ShipDestroyedModal.h"
#include "hud/SpecialButton.h"
#include "hud/StartAttackButton.h"
#include "hud/StopAttackButton.h"
#include "hud/TextNotification.h"
#include "hud/ToggleRepairButton.h"
#include "hud/UICriticalAlert.h"
#include "hud/XpProgressBar.h"
#include "scene/PlayerController.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/WebSocketConnection.h"

namespace hud {

void Build(const BuildContext& context) {
    engine::SceneObject* root = context.uiRoot;
    if (!root) return;
    scene::PlayerController::isPointerOverUI = &uikit::UIFactory::IsPointerOverUI;

    auto& alert = root->AddComponent<UICriticalAlert>();
    auto& selection = root->AddComponent<PanelSelection>();
    if (world::WebSocketConnection* session = context.session) {
        session->uiCriticalAlert = &alert;
        session->uiPanel = &selection;
    }

    root->AddComponent<HpProgressBar>();
    root->AddComponent<XpProgressBar>();
    root->AddComponent<StartAttackButton>();
    root->AddComponent<StopAttackButton>();
    root->AddComponent<ToggleRepairButton>();
    root->AddComponent<CannonBallsButton>();
    root->AddComponent<HarpoonsButton>();
    root->AddComponent<GunpowderBarrelButton>();
    root->AddComponent<ArmorPlateButton>();
    root->AddComponent<SpecialButton>();
    root->AddComponent<MiniMap>();
    root->AddComponent<Combats>().playersNetwork = context.players;
    root->AddComponent<CurrenciesBox>();
    root->AddComponent<PerformanceStats>();
    root->AddComponent<PerformanceStatsBox>();
    root->AddComponent<TextNotification>().actionsNetwork = context.actions;
    root->AddComponent<Logout>().playersNetwork = context.players;
    root->AddComponent<Quest>().actionsNetwork = context.actions;
    // last: the dialog's veil covers every unit before it
    root->AddComponent<ShipDestroyedModal>().actionsNetwork = context.actions;
}

}  // namespace hud
