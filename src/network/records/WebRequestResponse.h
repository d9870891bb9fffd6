#pragma once
#include <string>

namespace network {

// The envelope of every API reply: {"tag": ..., "message": ...}. A missing or null message leaves the
// default value.
template <class T>
struct WebRequestResponse {
    std::string tag;
    T message{};
};

}  // namespace network
