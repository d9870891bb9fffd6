#include "portal/Build.h"

#include "engine/SceneObject.h"
#include "portal/PiratePortalButtons.h"
#include "portal/PiratePortalDock.h"

namespace portal {

void Build(const hud::BuildContext& context) {
    engine::SceneObject* root = context.uiRoot;
    if (!root) return;
    root->AddComponent<PiratePortalButtons>();
    root->AddComponent<PiratePortalDock>();
}

}  // namespace portal
