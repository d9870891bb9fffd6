#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// States of one client connection; each connection is used once.
enum class WebSocketState : int { NotStarted, Connecting, Open, CloseSent, CloseReceived, Closed, Aborted };

enum class WebSocketMessageType { Binary, Text, Close };

struct WebSocketOptions {
    std::vector<std::string> subProtocols;  // offered in this order
    std::string caFile;                     // extra trusted CA (PEM) on top of the system store; empty for none
    double connectTimeoutSeconds = 15.0;    // resolve + TCP + TLS + upgrade
    // An open connection on which nothing arrives for this long (not even the answer to the keep-alive ping
    // sent halfway) fails its receive: a peer gone without a close, or a link that died, is noticed. 0: never.
    double idleTimeoutSeconds = 20.0;
    std::size_t maxMessageBytes = 64u * 1024u * 1024u;  // a larger message fails the receive
};

// One completed receive of part of a message.
struct WebSocketReceiveResult {
    std::string error;  // non-empty when the receive failed
    std::size_t count = 0;
    WebSocketMessageType messageType = WebSocketMessageType::Binary;
    bool endOfMessage = false;
    bool hasCloseStatus = false;  // Close: whether the close frame carried a status
    int closeStatus = 0;
};

// Client WebSocket over TLS (always verified: chain and host name). Every completion runs on the platform
// I/O thread; callers hand results to their own thread themselves. Only wss:// addresses are accepted.
// Operations other than Abort must not overlap: one connect, then one receive at a time; sends may be issued
// at any time and go out one after another in call order.
class WebSocketClient {
public:
    using ConnectHandler = std::function<void(const std::string& error)>;  // empty error: open
    using ReceiveHandler = std::function<void(const WebSocketReceiveResult&)>;
    using SendHandler = std::function<void(const std::string& error)>;   // empty error: sent

    static std::shared_ptr<WebSocketClient> Create(WebSocketOptions options);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void ConnectAsync(std::string url, ConnectHandler done);
    // Receives into buffer, which must stay valid until done runs.
    void ReceiveAsync(std::span<std::uint8_t> buffer, ReceiveHandler done);
    // Queues one whole message; sends queued on a connection that ends are dropped without a report.
    void SendAsync(std::vector<std::uint8_t> data, bool isText, SendHandler done);
    // Drops the connection at once without a closing handshake; pending operations fail. Any thread.
    void Abort();

    WebSocketState State() const;

    struct Impl;

private:
    explicit WebSocketClient(std::shared_ptr<Impl> impl);
    std::shared_ptr<Impl> impl;
};

}  // namespace platform
