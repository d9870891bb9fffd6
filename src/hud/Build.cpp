#include "hud/Build.h"

#include "engine/SceneObject.h"
#include "hud/ArmorPlateButton.h"
#include "hud/CannonBallsButton.h"
#include "hud/Chat.h"
#include "hud/CurrenciesBox.h"
#include "hud/GunpowderBarrelButton.h"
#include "hud/HarpoonsButton.h"
#include "hud/HpProgressBar.h"
#include "hud/Logout.h"
#include "hud/MiniMap.h"
#include "hud/PanelSelection.h"
#include "hud/Quest.h"
#include "hud/Settings.h"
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
#include "world/ChatNetwork.h"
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
    root->AddComponent<CurrenciesBox>();
    root->AddComponent<ShipDestroyedModal>();
    root->AddComponent<TextNotification>();
    root->AddComponent<Logout>();
    root->AddComponent<Quest>();

    // the fields below are read when the units wake, which the app's inactive interface root defers
    auto& chat = root->AddComponent<Chat>();
    chat.uiCriticalAlert = &alert;
    chat.chatNetwork = context.chat;
    chat.playersNetwork = context.players;
    if (context.chat) context.chat->chat = &chat;

    // the modal window last, over the HUD
    auto& settings = root->AddComponent<Settings>();
    settings.actionsNetwork = context.actions;
    settings.uiCriticalAlert = &alert;
}

}  // namespace hud
