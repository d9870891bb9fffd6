#pragma once
#include "hud/Build.h"

namespace portal {

// Creates the hub's units on the UI root, from the same context as the HUD.
void Build(const hud::BuildContext& context);

}  // namespace portal
