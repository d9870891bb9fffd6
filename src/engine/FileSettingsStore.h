#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/MemorySettingsStore.h"

namespace engine {

// Settings persisted as a small JSON file. Changes are coalesced: the file is rewritten once they are
// saveDelaySeconds old (checked once a frame by Update), at an explicit Save and when the store goes away, so a
// dragged slider costs one write, and a crash loses at most the last fraction of a second. Every write is
// atomic (temporary file, flush, rename), so a crash never leaves a half-written file.
//
// Reading is forgiving: a file that cannot be read (permissions) is left alone, the run uses defaults and
// writes nothing over it; a file that is not a JSON object is kept aside under a name of its own
// (settings.json.corrupt, then .corrupt.1, ...) and the store starts empty; a value that cannot be held (a
// number out of range) drops only its key. Each of these gives one warning.
class FileSettingsStore final : public MemorySettingsStore {
public:
    static constexpr double kSaveDelaySeconds = 0.5;

    explicit FileSettingsStore(std::filesystem::path file, double saveDelaySeconds = kSaveDelaySeconds);
    ~FileSettingsStore() override;
    FileSettingsStore(const FileSettingsStore&) = delete;
    FileSettingsStore& operator=(const FileSettingsStore&) = delete;

    const std::filesystem::path& FilePath() const { return path; }

    // Writes pending changes now; nothing when none are pending or the file is kept read-only for this run.
    void Save() override;
    void Update(double nowSeconds) override;

    bool HasPendingChanges() const { return dirty; }
    // False when the file could not be read: this run leaves it as it is.
    bool Writable() const { return writable; }
    // Files written so far (each one a temporary file flushed and renamed into place).
    std::size_t WriteCount() const { return writes; }

protected:
    void Changed() override;

private:
    void Load();
    void Parse(std::string text);
    void KeepAside(const std::string& reason);
    bool WriteFile();

    std::filesystem::path path;
    double saveDelay;
    double pendingSince = -1;  // frame time at which the pending changes were first seen; -1: not yet
    bool dirty = false;
    bool writable = true;
    bool writeFailureLogged = false;
    std::size_t writes = 0;
};

}  // namespace engine
