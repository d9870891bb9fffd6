#include "portal/Build.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "hud/UICriticalAlert.h"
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

// A page starts closed: its window is built when it first opens.
template <class Page>
Page& AddPage(engine::SceneObject& object, hud::UICriticalAlert* alert) {
    auto& page = object.AddComponent<Page>();
    page.SetEnabled(false);
    page.uiCriticalAlert = alert;
    return page;
}

}  // namespace

void Build(const hud::BuildContext& context) {
    engine::SceneObject* root = context.uiRoot;
    if (!root) return;
    auto* alert = root->GetComponent<hud::UICriticalAlert>();

    auto& bar = AddDocumentObject(*root, "PiratePortalButtons", kButtonsSortOrder);
    bar.AddComponent<PiratePortalButtons>();
    bar.SetActive(true);

    auto& pages = AddDocumentObject(*root, "PiratePortal", kPagesSortOrder);
    AddPage<PiratePortalMarket>(pages, alert);
    AddPage<PiratePortalCashStore>(pages, alert);
    AddPage<PiratePortalDock>(pages, alert).playersNetwork = context.players;
    AddPage<PiratePortalQuest>(pages, alert);
    AddPage<PiratePortalDiary>(pages, alert);
    pages.SetActive(true);
}

}  // namespace portal
