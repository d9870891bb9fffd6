#pragma once
#include <memory>

#include "platform/CredentialStore.h"
#include "platform/MemoryCredentialStore.h"

namespace platform {

// Secrets in the desktop's Secret Service (encrypted at rest, private to the user). Without a running
// service it keeps them in memory for this run and warns once; a secret never reaches a file or the log.
class SecretServiceCredentialStore final : public CredentialStore {
public:
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool UsingFallback() const { return fallbackActive; }

private:
    void FallBack(const char* why);
    MemoryCredentialStore fallback;
    bool fallbackActive = false;
};

}  // namespace platform
