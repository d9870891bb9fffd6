#pragma once

namespace app {

// Resets the process-wide state of every library: the hub's and the updater's resets, which reach all below.
void ResetProcessState();

}  // namespace app
