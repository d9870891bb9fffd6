#include "network/ServerEndpoints.h"

#include <charconv>
#include <cstring>

#include "engine/Log.h"
#include "platform/HttpClient.h"

#ifndef TDR_APP_VERSION
#define TDR_APP_VERSION "0.0.0"
#endif

namespace network {

ServerEndpoints ServerEndpoints::Defaults() {
    ServerEndpoints e;
    e.host = TDR_SERVER_HOST;
    e.wsPort = TDR_WS_PORT;
    e.apiPort = TDR_API_PORT;
    e.website = TDR_WEBSITE;
    e.platformName = TDR_PLATFORM_NAME;
    e.appVersion = TDR_APP_VERSION;
    return e;
}

ServerEndpoints& ServerEndpoints::Current() {
    static ServerEndpoints current = Defaults();
    return current;
}

namespace {

bool ParsePort(const char* text, int& out) {
    int value = 0;
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end || value < 1 || value > 65535) return false;
    out = value;
    return true;
}

bool ValidHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    for (unsigned char c : host)
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '_')) return false;
    return true;
}

}  // namespace

void ServerEndpoints::ApplyCommandLine(int argc, const char* const* argv) {
    ServerEndpoints& e = Current();
    for (int i = 1; i + 1 < argc; ++i) {
        std::string arg = argv[i];
        const char* value = argv[i + 1];
        if (arg == "--server") {
            if (ValidHost(value)) e.host = value;
            else engine::Log::Warning("Ignoring --server: not a host name");
            ++i;
        } else if (arg == "--ws-port" || arg == "--api-port") {
            int& port = arg == "--ws-port" ? e.wsPort : e.apiPort;
            if (!ParsePort(value, port)) engine::Log::Warning("Ignoring " + arg + ": not a port number");
            ++i;
        } else if (arg == "--ca-file") {
            e.caFile = value;
            ++i;
        }
    }
    platform::HttpClientOptions http;
    http.caFile = e.caFile;
    platform::HttpClient::ConfigureShared(http);
}

std::string ServerEndpoints::WebSocketBase() const {
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return "wss://" + h + ":" + std::to_string(wsPort);
}

std::string ServerEndpoints::ApiBase() const {
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return "https://" + h + ":" + std::to_string(apiPort);
}

}  // namespace network
