#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Digests of files on disk, read in pieces so a large download needs no memory of its size.
class FileHash {
public:
    // The SHA-256 of the file's bytes as 64 lowercase hexadecimal digits; nothing (and the reason in error)
    // when the file cannot be read.
    static std::optional<std::string> Sha256Hex(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace platform
