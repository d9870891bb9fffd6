#pragma once
#include <map>
#include <string>

#include "platform/CredentialStore.h"

namespace platform {

// Keeps secrets for the life of the process only: the test double, and the fallback without a keyring.
class MemoryCredentialStore final : public CredentialStore {
public:
    std::string GetString(std::string_view key) override {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    void SetString(std::string_view key, std::string_view value) override { values.insert_or_assign(std::string(key), std::string(value)); }
    void DeleteKey(std::string_view key) override {
        auto it = values.find(key);
        if (it != values.end()) values.erase(it);
    }

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace platform
