#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace network {

// The envelope of one command to the game server.
struct CmdMessage {
    std::string name;
    nlohmann::ordered_json args;  // null when the command has none

    // Compact JSON, keys in declaration order. A number that is exactly a single-precision value is written
    // in the shortest form that reads back as that value (1.1f as 1.1), whatever the user's locale.
    std::string ToText() const;
};

}  // namespace network
