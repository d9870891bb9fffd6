#include "platform/ProcessState.h"

#include "engine/ProcessState.h"
#include "platform/Browser.h"
#include "platform/CredentialStore.h"
#include "platform/HttpClient.h"

namespace platform {

void ResetProcessState() {
    engine::ResetProcessState();
    HttpClient::ConfigureCurrent({});
    CredentialStore::ResetCurrent();
    Browser::ResetCurrent();
}

}  // namespace platform
