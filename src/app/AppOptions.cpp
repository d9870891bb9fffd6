#include "app/AppOptions.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {
bool ParseNumber(const std::string& s, long long lo, long long hi, long long& out) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// The host goes into the socket and API addresses: a name or a numeric address, nothing that could add a
// path, a query or credentials to them.
bool ValidHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    for (unsigned char c : host)
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '_')) return false;
    return true;
}

// The website's address goes into the download area's addresses: https and a host with an optional port,
// nothing that could add a path, a query or credentials.
bool ValidWebsite(const std::string& address) {
    constexpr std::string_view kScheme = "https://";
    if (address.rfind(kScheme, 0) != 0) return false;
    std::string host = address.substr(kScheme.size());
    if (auto colon = host.rfind(':'); colon != std::string::npos) {
        long long port = 0;
        if (!ParseNumber(host.substr(colon + 1), 1, 65535, port)) return false;
        host.resize(colon);
    }
    return ValidHost(host);
}
}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](long long lo, long long hi, long long& out) {
            std::string v;
            if (!value(v)) return false;
            if (!ParseNumber(v, lo, hi, out)) {
                error = a + ": not a number in " + std::to_string(lo) + ".." + std::to_string(hi) + ": " + v;
                return false;
            }
            return true;
        };
        long long n = 0;
        std::string s;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!number(1, 1LL << 40, n)) return std::nullopt;
            o.frames = n;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(s)) return std::nullopt;
            o.assetsDir = s;
        } else if (a == "--config-dir") {
            if (!value(s)) return std::nullopt;
            o.configDir = s;
        } else if (a == "--data-dir") {
            if (!value(s)) return std::nullopt;
            o.dataDir = s;
        } else if (a == "--width") {
            if (!number(64, 8192, n)) return std::nullopt;
            o.width = static_cast<int>(n);
        } else if (a == "--height") {
            if (!number(64, 8192, n)) return std::nullopt;
            o.height = static_cast<int>(n);
        } else if (a == "--renderer") {
            if (!value(s)) return std::nullopt;
            if (s == "auto") o.renderer = engine::RendererBackend::Auto;
            else if (s == "accelerated") o.renderer = engine::RendererBackend::Accelerated;
            else if (s == "software") o.renderer = engine::RendererBackend::Software;
            else {
                error = "--renderer: not auto, accelerated or software: " + s;
                return std::nullopt;
            }
        } else if (a == "--server") {
            if (!value(o.serverHost)) return std::nullopt;
            if (!ValidHost(o.serverHost)) {
                error = "--server: not a host name or address: " + o.serverHost;
                return std::nullopt;
            }
        } else if (a == "--ws-port") {
            if (!number(1, 65535, n)) return std::nullopt;
            o.wsPort = static_cast<int>(n);
        } else if (a == "--api-port") {
            if (!number(1, 65535, n)) return std::nullopt;
            o.apiPort = static_cast<int>(n);
        } else if (a == "--ca-file") {
            if (!value(o.caFile)) return std::nullopt;
        } else if (a == "--website") {
            if (!value(o.website)) return std::nullopt;
            if (!ValidWebsite(o.website)) {
                error = "--website: not an https address of a host: " + o.website;
                return std::nullopt;
            }
        } else if (a == "--updater-demo") {
            o.updaterDemo = true;
        } else {
            error = "unknown option: " + a;
            return std::nullopt;
        }
    }
    return o;
}

std::string AppOptions::Usage() {
    return "usage: tidereach [--headless] [--frames N] [--screenshot FILE.png] [--assets DIR] [--config-dir DIR]\n"
           "                 [--data-dir DIR] [--width W] [--height H] [--renderer auto|accelerated|software]\n"
           "                 [--server HOST] [--ws-port N] [--api-port N] [--ca-file FILE]\n"
           "                 [--website https://HOST[:PORT]] [--updater-demo]\n";
}

std::filesystem::path AppOptions::DefaultAssetsDir(const std::filesystem::path& executable) {
    if (const char* env = std::getenv("TDR_ASSETS"); env && *env) return env;
    std::error_code ec;
    auto dir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    for (auto candidate : {dir / "assets", dir / ".." / "share" / "tidereach" / "assets"})
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    return dir / "assets";
}

std::filesystem::path AppOptions::DefaultConfigDir() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tidereach";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config" / "tidereach";
    return ".tidereach";
}

std::filesystem::path AppOptions::DefaultDataDir() {
    // a relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "tidereach";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tidereach";
    return ".tidereach-data";
}

}  // namespace app
