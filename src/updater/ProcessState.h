#pragma once

namespace updater {

// The kit's reset, then the updater's statics.
void ResetProcessState();

}  // namespace updater
