#pragma once
#include <string>

namespace updater {

// What the self-updater asks of the app that places it. Focus comes as the engine's focus hook of the
// component (the player returns from the system's settings or installer).
class UpdaterHost {
public:
    virtual ~UpdaterHost() = default;
    // The running app's version, compared whole with the website's version text.
    virtual std::string AppVersion() const = 0;
    // The folder kept across runs that holds the downloaded package; empty when the app has none.
    virtual std::string PersistentDataPath() const = 0;
    // The game website ("https://host[:port]"), whose download area serves the version and the package.
    virtual std::string WebsiteAddress() const = 0;
};

}  // namespace updater
