#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "devserver/DevServerImpl.h"

namespace devserver {

// One WebSocket connection, server side. Lives on the server thread; its writes and closes run one after
// another as queued ops, so a message is never interleaved with another.
struct WsSession : std::enable_shared_from_this<WsSession> {
    using Op = std::function<void(std::function<void()> next)>;

    WsSession(boost::asio::ip::tcp::socket socket, DevServer::Impl& server);

    boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>> ws;
    DevServer::Impl& server;
    boost::beast::flat_buffer buffer;
    boost::beast::http::request<boost::beast::http::string_body> upgrade;
    int index = -1;  // in the server's list of opened connections
    std::atomic<bool> open = false;  // read by the facade from any thread
    bool busy = false;
    std::deque<Op> ops;

    void Start();
    void Enqueue(Op op);
    // One whole binary message, written as the given number of fragments (1: a single frame).
    void SendFragments(std::shared_ptr<std::vector<std::uint8_t>> data, std::size_t fragments, std::size_t index,
                       std::function<void(bool)> done);
    // Queues one binary message; nothing waits for it.
    void QueueBinary(std::shared_ptr<const std::vector<std::uint8_t>> data);
    // Queues the close handshake with a status (none: a close frame without one).
    void QueueClose(boost::beast::websocket::close_reason reason, std::function<void()> sent = {});

private:
    void OnUpgrade();
    void Refuse();
    void Read();
    void OnMessage();
    void Next();
};

}  // namespace devserver
