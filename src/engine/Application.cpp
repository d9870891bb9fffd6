#include "engine/Application.h"

namespace engine {

std::string Application::PlatformName() { return TDR_PLATFORM_NAME; }

}  // namespace engine
