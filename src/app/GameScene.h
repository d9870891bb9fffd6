#pragma once
#include "app/AppOptions.h"

namespace engine {
class Engine;
class SettingsStore;
}
namespace platform {
class Browser;
class CredentialStore;
}

namespace app {

// Assembles the one scene of the client: camera, world and the subsystems' objects.
class GameScene {
public:
    struct Services {
        engine::SettingsStore* settings = nullptr;
        platform::CredentialStore* credentials = nullptr;
        platform::Browser* browser = nullptr;
    };
    static void Build(engine::Engine& engine, const AppOptions& options, const Services& services);
};

}  // namespace app
