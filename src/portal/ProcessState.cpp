#include "portal/ProcessState.h"

#include "hud/ProcessState.h"

namespace portal {

void ResetProcessState() { hud::ResetProcessState(); }

}  // namespace portal
