// Every test of this program starts and ends with the process-wide state of its libraries as at start.
#include "support/StateReset.h"
#include "updater/ProcessState.h"

namespace {
const bool installed = testsupport::ResetStateAroundEachTest(&updater::ResetProcessState);
}  // namespace
