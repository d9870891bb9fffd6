#pragma once
#include <string_view>

namespace engine {

// The text without the ASCII blanks (space, tab, line breaks, vertical tab, form feed) at either end: what a
// line read from a file or a server's reply is taken as.
constexpr std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace engine
