#pragma once

namespace portal {

// The HUD's reset, then the hub's statics.
void ResetProcessState();

}  // namespace portal
