#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace network::json {

// Reads untrusted JSON (server replies, stored texts) into a plain document within the limits the record readers
// use: at most 32 MiB and maxDepth levels of nesting. On failure out is unchanged and error says where it went
// wrong, without quoting the text.
bool ParseBounded(std::string_view text, nlohmann::json& out, std::string& error, std::size_t maxDepth = 64);

}  // namespace network::json
