#pragma once
#include <string>

#include "updater/UpdaterHost.h"

namespace engine {
struct Application;
}

namespace updater {

// The running application's version and data folder, and the website the app names.
class ApplicationHost final : public UpdaterHost {
public:
    ApplicationHost(const engine::Application& app, std::string website) : app(app), website(std::move(website)) {}
    std::string AppVersion() const override;
    std::string PersistentDataPath() const override;
    std::string WebsiteAddress() const override { return website; }

private:
    const engine::Application& app;
    std::string website;
};

}  // namespace updater
