#include "devserver/DownloadArea.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace devserver {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

HttpReply Text(int status, std::string body) {
    HttpReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = "text/plain";
    return reply;
}

}  // namespace

std::optional<std::string> DownloadArea::Package(const std::string& fixturesDir) {
    return ReadFile(std::filesystem::path(fixturesDir) / "download" / "TDR_Android.apk");
}

std::string DownloadArea::DigestLine(const std::string& package) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(package.data(), package.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* kHex = "0123456789abcdef";
    std::string line;
    for (unsigned int i = 0; i < length; ++i) {
        line += kHex[digest[i] >> 4];
        line += kHex[digest[i] & 15];
    }
    return line + "  TDR_Android.apk\n";
}

std::optional<HttpReply> DownloadArea::Reply(const std::string& fixturesDir, const std::string& path) {
    if (path == kVersionPath) {
        auto version = ReadFile(std::filesystem::path(fixturesDir) / "download" / "version.txt");
        return version ? Text(200, *version) : Text(404, "Not found");
    }
    if (path != kPackagePath && path != kDigestPath) return std::nullopt;
    auto package = Package(fixturesDir);
    if (!package) return Text(404, "Not found");
    if (path == kDigestPath) return Text(200, DigestLine(*package));
    HttpReply reply;
    reply.body = std::move(*package);
    reply.contentType = "application/vnd.android.package-archive";
    return reply;
}

}  // namespace devserver
