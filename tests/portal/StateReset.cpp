// Every test of this program starts and ends with the process-wide state of its libraries as at start.
#include "portal/ProcessState.h"
#include "support/StateReset.h"

namespace {
const bool installed = testsupport::ResetStateAroundEachTest(&portal::ResetProcessState);
}  // namespace
