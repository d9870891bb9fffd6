#include "platform/ProcessState.h"

#include "engine/ProcessState.h"
#include "platform/HttpClient.h"

namespace platform {

void ResetProcessState() {
    engine::ResetProcessState();
    HttpClient::ConfigureCurrent({});
}

}  // namespace platform
