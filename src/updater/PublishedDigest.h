#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace updater {

// The package's SHA-256 as the website publishes it beside the version file: 64 hexadecimal digits, alone or
// followed by white space and the file's name (the usual checksum-file line).
class PublishedDigest {
public:
    // The digest in lowercase; nothing when the text does not start with one.
    static std::optional<std::string> Parse(std::string_view text);
};

}  // namespace updater
