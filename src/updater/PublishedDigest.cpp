#include "updater/PublishedDigest.h"

#include <cctype>

namespace updater {

std::optional<std::string> PublishedDigest::Parse(std::string_view text) {
    constexpr std::size_t kDigits = 64;
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first);
    if (text.size() < kDigits) return std::nullopt;
    std::string digest;
    digest.reserve(kDigits);
    for (std::size_t i = 0; i < kDigits; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c)) return std::nullopt;
        digest += static_cast<char>(std::tolower(c));
    }
    // the digits end the token: a longer run of digits is some other digest
    if (text.size() > kDigits && !std::isspace(static_cast<unsigned char>(text[kDigits]))) return std::nullopt;
    return digest;
}

}  // namespace updater
