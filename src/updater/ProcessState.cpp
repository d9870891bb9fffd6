#include "updater/ProcessState.h"

#include "uikit/ProcessState.h"

namespace updater {

void ResetProcessState() { uikit::ResetProcessState(); }

}  // namespace updater
