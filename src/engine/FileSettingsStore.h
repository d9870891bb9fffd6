#pragma once
#include <filesystem>

#include "engine/MemorySettingsStore.h"

namespace engine {

// Settings persisted as a small JSON file, rewritten atomically (temporary file, flush, rename) after every
// change, so a crash never leaves a half-written file. An unreadable file yields defaults and one warning and
// is moved aside rather than overwritten.
class FileSettingsStore final : public MemorySettingsStore {
public:
    explicit FileSettingsStore(std::filesystem::path file);
    const std::filesystem::path& FilePath() const { return path; }
    bool Save() const;

protected:
    void Changed() override { Save(); }

private:
    void Load();
    std::filesystem::path path;
};

}  // namespace engine
