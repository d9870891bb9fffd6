#include "engine/SettingsStore.h"

#include "engine/MemorySettingsStore.h"

namespace engine {

namespace {
SettingsStore* current = nullptr;

MemorySettingsStore& Fallback() {
    static MemorySettingsStore store;
    return store;
}
}  // namespace

SettingsStore& SettingsStore::Current() { return current ? *current : Fallback(); }

void SettingsStore::SetCurrent(SettingsStore* store) { current = store; }

void SettingsStore::ResetCurrent() {
    current = nullptr;
    Fallback() = MemorySettingsStore();
}

}  // namespace engine
