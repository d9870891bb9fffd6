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
    // Writes what is pending to lasting storage now; callers use it after a change the player expects to keep.
    virtual void Save() {}
    // Once a frame, with the frame's time: a store that coalesces its writes saves here once its changes are
    // old enough.
    virtual void Update(double nowSeconds) { (void)nowSeconds; }

    // The store of the running client, which the interface's statics read: the one the app set, or a store in
    // memory for the run when none was set.
    static SettingsStore& Current();
    static void SetCurrent(SettingsStore* store);
    // Back to no store set, with an empty memory store.
    static void ResetCurrent();
};

}  // namespace engine
