#pragma once
#include <optional>
#include <string>

#include "devserver/DevServer.h"

namespace devserver {

// The game website's download area, as the local server plays it: "/download/version.txt", the package
// "/download/TDR_Android.apk" and its SHA-256 "/download/TDR_Android.apk.sha256", from the files of the fixtures'
// "download" folder. The digest is worked out from the package when asked, so it always fits the package
// served. Stalls and failures on demand are replies set for these paths (DevServer::SetReply).
class DownloadArea {
public:
    static constexpr const char* kVersionPath = "/download/version.txt";
    static constexpr const char* kPackagePath = "/download/TDR_Android.apk";
    static constexpr const char* kDigestPath = "/download/TDR_Android.apk.sha256";

    // The reply for a path of the area; nothing for other paths. A file that is missing answers 404.
    static std::optional<HttpReply> Reply(const std::string& fixturesDir, const std::string& path);
    // The package file's bytes; nothing when there is none.
    static std::optional<std::string> Package(const std::string& fixturesDir);
    // "<64 hex digits>  TDR_Android.apk\n" for the bytes given.
    static std::string DigestLine(const std::string& package);
};

}  // namespace devserver
