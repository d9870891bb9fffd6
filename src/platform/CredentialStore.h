#pragma once
#include <string>
#include <string_view>

namespace platform {

// The platform's protected store for secrets (the session token), read and written like a settings string:
// "" when absent, saved at once.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual std::string GetString(std::string_view key) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
};

}  // namespace platform
