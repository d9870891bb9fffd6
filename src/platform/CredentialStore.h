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
    // Every write already lasts; callers that save after each write, as they do the settings, may call it.
    virtual void Save() {}

    // The store of the running client, which the login screen and the session read: the one the app set, or a
    // store in memory for the run when none was set.
    static CredentialStore& Current();
    static void SetCurrent(CredentialStore* store);
    // Back to no store set, with an empty memory store.
    static void ResetCurrent();
};

}  // namespace platform
