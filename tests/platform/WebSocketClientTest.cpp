#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "devserver/DevServer.h"
#include "platform/TlsTestServer.h"
#include "platform/WebSocketClient.h"

namespace {

using platform::WebSocketClient;
using platform::WebSocketOptions;

// Connects and waits (the completion comes on the I/O thread).
std::string ConnectAndWait(const std::string& url, WebSocketOptions options) {
    auto client = WebSocketClient::Create(std::move(options));
    std::atomic<bool> done{false};
    std::string result;
    client->ConnectAsync(url, [&](const std::string& error) {
        result = error.empty() ? "open" : error;
        done = true;
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    client->Abort();
    return done ? result : "no completion";
}

TEST(WebSocketClientTest, TlsTrustsOnlyAKnownChainForTheRightHost) {
    devserver::DevServer good;
    good.Start();
    devserver::DevServerOptions otherHost;
    otherHost.certificateHosts = {"other.invalid"};
    devserver::DevServer wrongHost(otherHost);
    wrongHost.Start();

    struct Case {
        const char* name;
        std::string url;
        std::string caFile;
        std::string expected;  // "open" or a fragment of the error
    };
    const Case cases[] = {
        {"own CA trusted", good.WsUrl("/"), good.CaFile(), "open"},
        {"unknown CA", good.WsUrl("/"), "", "certificate verify failed"},
        {"CA of another server", good.WsUrl("/"), wrongHost.CaFile(), "certificate verify failed"},
        {"certificate for another host", wrongHost.WsUrl("/"), wrongHost.CaFile(), "mismatch"},
        {"missing CA file", good.WsUrl("/"), "/nonexistent/ca.pem", "CA file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebSocketOptions options;
        options.caFile = c.caFile;
        std::string result = ConnectAndWait(c.url, options);
        if (c.expected == "open") EXPECT_EQ(result, "open");
        else EXPECT_NE(result.find(c.expected), std::string::npos) << result;
    }
}

TEST(WebSocketClientTest, RefusedUpgradeFails) {
    devserver::DevServer server;
    server.Start();
    server.SetHandshakeMode(devserver::HandshakeMode::Refuse);
    WebSocketOptions options;
    options.caFile = server.CaFile();
    EXPECT_NE(ConnectAndWait(server.WsUrl("/"), options), "open");
}

TEST(WebSocketClientTest, AbortBeforeConnectFailsTheConnect) {
    auto client = WebSocketClient::Create({});
    client->Abort();
    std::atomic<bool> done{false};
    std::string result;
    client->ConnectAsync("wss://127.0.0.1:1/", [&](const std::string& e) {
        result = e;
        done = true;
    });
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(result.empty());
    EXPECT_EQ(client->State(), platform::WebSocketState::Aborted);
}


// A refusal names the step and what TLS said, not only that the stream ended.
TEST(WebSocketClientTest, RefusalsNameTheStepAndTheTlsReason) {
    struct Case {
        tlstest::Behaviour behaviour;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {tlstest::Behaviour::RefuseTls, {"TLS handshake failed: ", "protocol version"}},
        {tlstest::Behaviour::DropDuringUpgrade,
         {"WebSocket upgrade failed: ", "closed the connection without closing TLS"}},
    };
    for (const auto& c : cases) {
        tlstest::TlsTestServer server(c.behaviour);
        WebSocketOptions options;
        options.caFile = server.CaFile();
        std::string result = ConnectAndWait(server.Url(), options);
        for (const auto& part : c.parts) EXPECT_NE(result.find(part), std::string::npos) << result;
    }
}

}  // namespace
