#include "world/EntityLimit.h"

#include "engine/Log.h"

namespace world {

bool EntityLimit::Admit(std::size_t count, const std::string& id) {
    if (count < max) return true;
    if (dropped++ == 0)
        engine::Log::Warning(std::string("More than ") + std::to_string(max) + " " + plural + " on the map: " +
                             engine::Log::Excerpt(id) + " and every further one until the next reset are dropped");
    return false;
}

void EntityLimit::Repeated(const std::string& id) {
    if (repeatLogged) return;
    repeatLogged = true;
    engine::Log::Warning(std::string(singular) + " repeated, skipped: " + engine::Log::Excerpt(id) +
                         " (further repeats until the next reset are skipped silently)");
}

void EntityLimit::Reset() {
    dropped = 0;
    repeatLogged = false;
}

}  // namespace world
