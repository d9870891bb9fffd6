#pragma once
#include <string>
#include <string_view>

namespace engine {

// The persistent key-value settings store: one key per setting, typed get with a default.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Writes what is pending to lasting storage; stores that write at once have nothing to do.
    virtual void Save() {}

    // The store of the running client, which the interface's statics read: the one the app set, or a store in
    // memory for the run when none was set.
    static SettingsStore& Current();
    static void SetCurrent(SettingsStore* store);
    // Back to no store set, with an empty memory store.
    static void ResetCurrent();
};

}  // namespace engine
