#pragma once

namespace hud {

// The world's and the kit's resets, then the HUD's statics.
void ResetProcessState();

}  // namespace hud
