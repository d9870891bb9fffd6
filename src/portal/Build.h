#pragma once
#include "hud/Build.h"

namespace portal {

// Sort orders of the hub's documents: the button bar just above the HUD, the pages' windows above both and
// below the login screen and the dialogs.
constexpr int kButtonsSortOrder = hud::kRootSortOrder + 10;
constexpr int kPagesSortOrder = hud::kRootSortOrder + 50;
static_assert(kPagesSortOrder < hud::kLoginSortOrder);

// Creates the hub's units under the UI root, from the same context as the HUD (after hud::Build, which puts
// the dialogs into it): the button bar on a document of its own, and every page, closed, on one shared
// document, so opening a page hides the one shown before.
void Build(const hud::BuildContext& context);

}  // namespace portal
