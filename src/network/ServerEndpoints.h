#pragma once
#include <cstddef>
#include <string>

namespace network {

// Where the game server lives and how far the client trusts and waits for it. Defaults are build settings;
// the app overrides them from its command line before the session starts.
struct ServerEndpoints {
    std::string host;
    std::string pingAddress;  // numeric address the ping readout probes; empty: the host, resolved once
    int wsPort = 0;
    int apiPort = 0;
    std::string website;       // named in the outdated-client alert
    std::string forum;         // the game's forum: account pages and the login screen's links
    std::string platformName;  // sent as "p"
    std::string appVersion;    // sent as "v"
    std::string caFile;        // extra CA the TLS peers may chain to (the local server's own)
    double timeoutSeconds = 15.0;                         // connect and account fetch
    double idleTimeoutSeconds = 20.0;                     // silence that ends an open socket (keep-alive pinged)
    std::size_t maxMessageBytes = 64u * 1024u * 1024u;   // one received socket message

    static ServerEndpoints Defaults();
    static ServerEndpoints& Current();

    std::string WebSocketBase() const;  // "wss://host:port"
    std::string ApiBase() const;        // "https://host:port"
};

}  // namespace network
