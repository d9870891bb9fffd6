#include "network/ProcessState.h"

#include "network/ServerEndpoints.h"
#include "network/ping/PerformanceStats.h"
#include "network/web/WebRequest.h"
#include "platform/ProcessState.h"

namespace network {

void ResetProcessState() {
    platform::ResetProcessState();
    ServerEndpoints::Current() = ServerEndpoints::Defaults();
    WebRequest::CurrentOptions() = {};
    PerformanceStats::displayPing = 0;
    PerformanceStats::rxBytesPerSecond = 0;
}

}  // namespace network
