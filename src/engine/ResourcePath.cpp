#include "engine/ResourcePath.h"

namespace engine {

bool ResourcePath::IsSafe(std::string_view path) {
    if (path.empty() || path.size() > 512) return false;
    if (path.front() == '/' || path.front() == '~') return false;
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine
