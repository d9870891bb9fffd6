// Every test of this program starts and ends with the process-wide state of its libraries as at start.
#include "app/ProcessState.h"
#include "support/StateReset.h"

namespace {
const bool installed = testsupport::ResetStateAroundEachTest(&app::ResetProcessState);
}  // namespace
