#include "hud/ProcessState.h"

#include "hud/CurrenciesBox.h"
#include "uikit/ProcessState.h"
#include "world/ProcessState.h"

namespace hud {

void ResetProcessState() {
    world::ResetProcessState();
    uikit::ResetProcessState();
    CurrenciesBox::ResetState();
}

}  // namespace hud
