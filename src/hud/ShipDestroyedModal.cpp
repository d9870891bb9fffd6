#include "hud/ShipDestroyedModal.h"

namespace hud {

void ShipDestroyedModal::Awake() { showRequested.Add(this, [this] { OnShowRequested(); }); }

}  // namespace hud
