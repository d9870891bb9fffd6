#pragma once
#include <string_view>

namespace engine {

// Resource paths are often built from server text (skins, effects, designs). One check, before anything
// touches the file system: relative, forward slashes only, no "." or ".." segment, no control characters.
class ResourcePath {
public:
    static bool IsSafe(std::string_view path);
};

}  // namespace engine
