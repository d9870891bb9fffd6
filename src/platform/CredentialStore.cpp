#include "platform/CredentialStore.h"

#include "platform/MemoryCredentialStore.h"

namespace platform {

namespace {
CredentialStore* current = nullptr;

MemoryCredentialStore& Fallback() {
    static MemoryCredentialStore store;
    return store;
}
}  // namespace

CredentialStore& CredentialStore::Current() { return current ? *current : Fallback(); }

void CredentialStore::SetCurrent(CredentialStore* store) { current = store; }

void CredentialStore::ResetCurrent() {
    current = nullptr;
    Fallback() = MemoryCredentialStore();
}

}  // namespace platform
