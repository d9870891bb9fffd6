#include "portal/Build.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "hud/PortalPageRequests.h"
#include "portal/PiratePortalButtons.h"
#include "portal/PiratePortalCashStore.h"
#include "portal/PiratePortalDiary.h"
#include "portal/PiratePortalDock.h"
#include "portal/PiratePortalMarket.h"
#include "portal/PiratePortalQuest.h"
#include "ui/UIDocument.h"
#include "world/PlayersNetwork.h"

namespace portal {

namespace {

// A child of the UI root with a document of its own, left inactive for the caller to fill.
engine::SceneObject& AddDocumentObject(engine::SceneObject& root, const char* name, int sortOrder) {
    auto& object = root.GetScene().CreateObject(name, &root);
    object.SetActive(false);
    object.AddComponent<ui::UIDocument>().SetSortingOrder(sortOrder);
    return object;
}

// A page starts closed: its window is built when it first opens. It reports through the HUD's dialogs.
template <class Page>
Page& AddPage(engine::SceneObject& object, const hud::BuildContext& context) {
    auto& page = object.AddComponent<Page>();
    page.SetEnabled(false);
    page.uiCriticalAlert = context.uiCriticalAlert;
    page.uiConfirmAlert = context.uiConfirmAlert;
    return page;
}

}  // namespace

void Build(const hud::BuildContext& context) {
    engine::SceneObject* root = context.uiRoot;
    if (!root) return;
    auto& bar = AddDocumentObject(*root, "PiratePortalButtons", kButtonsSortOrder);
    bar.AddComponent<PiratePortalButtons>();
    bar.SetActive(true);

    auto& pages = AddDocumentObject(*root, "PiratePortal", kPagesSortOrder);
    AddPage<PiratePortalMarket>(pages, context);
    AddPage<PiratePortalCashStore>(pages, context);
    AddPage<PiratePortalDock>(pages, context).playersNetwork = context.players;
    AddPage<PiratePortalQuest>(pages, context);
    auto& diary = AddPage<PiratePortalDiary>(pages, context);
    // the HUD's chat asks for the diary with "/logs" and "/diary"
    hud::PortalPageRequests::diaryOpenRequested.Add(&diary, [] { PiratePortalDiary::Open(); });
    pages.SetActive(true);
}

}  // namespace portal
