#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/SettingsStore.h"

namespace engine {

// Settings kept in memory: the test double, and the base of the file store.
class MemorySettingsStore : public SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    const std::map<std::string, Value, std::less<>>& Values() const { return values; }

protected:
    virtual void Changed() {}
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace engine
