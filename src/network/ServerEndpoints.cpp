#include "network/ServerEndpoints.h"

#ifndef TDR_APP_VERSION
#define TDR_APP_VERSION "0.0.0"
#endif

namespace network {

ServerEndpoints ServerEndpoints::Defaults() {
    ServerEndpoints e;
    e.host = TDR_SERVER_HOST;
    e.pingAddress = TDR_SERVER_ADDRESS;
    e.wsPort = TDR_WS_PORT;
    e.apiPort = TDR_API_PORT;
    e.website = TDR_WEBSITE;
    e.forum = TDR_FORUM;
    e.platformName = TDR_PLATFORM_NAME;
    e.appVersion = TDR_APP_VERSION;
    return e;
}

ServerEndpoints& ServerEndpoints::Current() {
    static ServerEndpoints current = Defaults();
    return current;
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
