#include "hud/Build.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "hud/ArmorPlateButton.h"
#include "hud/CannonBallsButton.h"
#include "hud/Chat.h"
#include "hud/Combats.h"
#include "hud/CurrenciesBox.h"
#include "hud/GunpowderBarrelButton.h"
#include "hud/HarpoonsButton.h"
#include "hud/HpProgressBar.h"
#include "hud/Logout.h"
#include "hud/Map.h"
#include "hud/MapScroll.h"
#include "hud/MapScrollDocument.h"
#include "hud/MapSwitch.h"
#include "hud/MapZoomSlider.h"
#include "hud/MiniMap.h"
#include "hud/PanelSelection.h"
#include "hud/PerformanceStats.h"
#include "hud/PerformanceStatsBox.h"
#include "hud/Quest.h"
#include "hud/Settings.h"
#include "hud/ShipDestroyedModal.h"
#include "hud/SpecialButton.h"
#include "hud/StartAttackButton.h"
#include "hud/StopAttackButton.h"
#include "hud/TextNotification.h"
#include "hud/ToggleRepairButton.h"
#include "hud/UI.h"
#include "hud/UIConfirmAlert.h"
#include "hud/UICriticalAlert.h"
#include "hud/UILogin.h"
#include "hud/XpProgressBar.h"
#include "scene/CameraControl.h"
#include "scene/PlayerController.h"
#include "ui/UIDocument.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"
#include "world/MapNetwork.h"
#include "world/ChatNetwork.h"
#include "world/PlayersNetwork.h"
#include "world/WebSocketConnection.h"

namespace hud {

namespace {

// A unit with a document of its own, on a child of the UI root; left inactive for the caller to wire.
template <class T>
T& AddDocumentUnit(engine::SceneObject& root, const char* name, int sortOrder) {
    auto& object = root.GetScene().CreateObject(name, &root);
    object.SetActive(false);
    object.AddComponent<ui::UIDocument>().SetSortingOrder(sortOrder);
    return object.AddComponent<T>();
}

}  // namespace

void Build(BuildContext& context) {
    engine::SceneObject* root = context.uiRoot;
    if (!root) return;
    scene::PlayerController::isPointerOverUI = &uikit::UIFactory::IsPointerOverUI;

    auto& alert = AddDocumentUnit<UICriticalAlert>(*root, "UICriticalAlert", kAlertSortOrder);
    alert.Object().SetActive(true);
    auto& confirm = AddDocumentUnit<UIConfirmAlert>(*root, "UIConfirmAlert", kConfirmSortOrder);
    confirm.Object().SetActive(true);
    context.uiCriticalAlert = &alert;
    context.uiConfirmAlert = &confirm;

    auto& login = AddDocumentUnit<UILogin>(*root, "UILogin", kLoginSortOrder);
    login.uiCriticalAlert = &alert;
    auto& selection = root->AddComponent<PanelSelection>();
    if (world::WebSocketConnection* session = context.session) {
        login.network = &session->Object();
        session->loginObj = &login.Object();
        session->uiCriticalAlert = &alert;
        session->uiPanel = &selection;
    }
    // the login screen stays inactive until its starter wakes with the interface root
    auto& start = root->GetScene().CreateObject("UI Start", root);
    start.SetActive(false);
    start.AddComponent<UI>().uiLogin = &login.Object();
    start.SetActive(true);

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
    // the rulers and their buttons first, so every other unit draws over them
    if (auto* document = root->GetComponent<ui::UIDocument>()) MapScrollDocument::Build(document->RootVisualElement());
    auto& mapScroll = root->AddComponent<MapScroll>();
    mapScroll.cameraControl = root->GetScene().FindObjectOfType<scene::CameraControl>(true);
    if (context.map) context.map->mapScroll = &mapScroll;
    root->AddComponent<MapZoomSlider>();
    // the world map before the minimap, which finds it on the same object when it wakes
    auto& worldMap = root->AddComponent<Map>();
    worldMap.actionsNetwork = context.actions;
    auto& miniMap = root->AddComponent<MiniMap>();
    miniMap.actionsNetwork = context.actions;
    miniMap.playersNetwork = context.players;
    miniMap.mapNetwork = context.map;
    auto& mapSwitch = root->AddComponent<MapSwitch>();
    mapSwitch.actionsNetwork = context.actions;
    mapSwitch.uiConfirmAlert = &confirm;
    root->AddComponent<Combats>().playersNetwork = context.players;
    root->AddComponent<CurrenciesBox>();
    root->AddComponent<PerformanceStats>();
    root->AddComponent<PerformanceStatsBox>();
    root->AddComponent<TextNotification>().actionsNetwork = context.actions;
    root->AddComponent<Logout>().playersNetwork = context.players;
    root->AddComponent<Quest>().actionsNetwork = context.actions;
    // its fields are read when it wakes, which the app's inactive interface root defers
    auto& chat = root->AddComponent<Chat>();
    chat.uiCriticalAlert = context.uiCriticalAlert;
    chat.chatNetwork = context.chat;
    chat.playersNetwork = context.players;
    if (context.chat) context.chat->chat = &chat;
    // last: the dialog's veil covers every unit before it
    root->AddComponent<ShipDestroyedModal>().actionsNetwork = context.actions;

    auto& settings = AddDocumentUnit<Settings>(*root, "Settings", kSettingsSortOrder);
    settings.actionsNetwork = context.actions;
    settings.uiCriticalAlert = context.uiCriticalAlert;
    settings.Object().SetActive(true);
}

}  // namespace hud
