#include "updater/ApplicationHost.h"

#include "engine/Application.h"

namespace updater {

std::string ApplicationHost::AppVersion() const { return app.version; }

std::string ApplicationHost::PersistentDataPath() const { return app.persistentDataPath; }

}  // namespace updater
