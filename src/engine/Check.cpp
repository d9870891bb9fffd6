#include "engine/Check.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace engine {

void FailCheck(const char* condition, const char* message, const char* file, int line) {
    Log::Error(std::string("[CHECK] ") + message + " (" + condition + ") at " + file + ":" + std::to_string(line));
    std::abort();
}

}  // namespace engine
