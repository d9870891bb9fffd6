#include "engine/MemorySettingsStore.h"

namespace engine {

bool MemorySettingsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

// A value stored under another type reads as the default, like a missing key.
int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), value);
    Changed();
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
    values.insert_or_assign(std::string(key), value);
    Changed();
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
    Changed();
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    Changed();
}

}  // namespace engine
