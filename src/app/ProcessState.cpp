#include "app/ProcessState.h"

#include "portal/ProcessState.h"
#include "updater/ProcessState.h"

namespace app {

void ResetProcessState() {
    portal::ResetProcessState();
    updater::ResetProcessState();
}

}  // namespace app
