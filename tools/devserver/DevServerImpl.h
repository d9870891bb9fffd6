#pragma once
// The state the facade, the WebSocket sessions and the HTTPS sessions share. Everything here lives on the
// server thread apart from what the mutex guards.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"

namespace devserver {

struct WsSession;

struct DevServer::Impl : std::enable_shared_from_this<Impl> {
    DevServerOptions options;
    boost::asio::io_context io{1};
    std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::thread thread;
    boost::asio::ssl::context tls{boost::asio::ssl::context::tls_server};
    std::unique_ptr<boost::asio::ip::tcp::acceptor> wsAcceptor;
    std::unique_ptr<boost::asio::ip::tcp::acceptor> apiAcceptor;
    int wsPort = 0;
    int apiPort = 0;
    std::string caPem;
    std::string caFile;
    bool running = false;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::shared_ptr<WsSession>> connections;  // open ones, in order of opening
    std::vector<nlohmann::json> records;
    std::map<std::string, HttpReply> replies;
    std::map<std::string, double> delays;
    HandshakeMode handshakeMode = HandshakeMode::Accept;
    // Hooks of the scripted world; set before Start, run on the server thread.
    std::function<void(int)> onOpened;
    std::function<void(int, const nlohmann::json&)> onCommand;
    std::function<std::optional<HttpReply>(const nlohmann::json&)> onRequest;
    std::vector<std::shared_ptr<boost::asio::steady_timer>> timers;
    // Connections held open without an answer (stalled handshakes and replies) live until Stop.
    std::vector<std::shared_ptr<void>> parked;

    void Record(nlohmann::json record);

    // WsSession.cpp
    void AcceptWs();
    void Opened(const std::shared_ptr<WsSession>& session);
    std::shared_ptr<WsSession> Connection(int index) const;
    // ApiSession.cpp
    void AcceptApi();

    // Runs fn(done) on the server thread and waits until it calls done(ok), for at most 10 s.
    template <class F>
    bool RunOnServer(F fn) {
        if (!running) return false;
        if (thread.get_id() == std::this_thread::get_id()) return false;  // would wait for itself
        auto done = std::make_shared<std::promise<bool>>();
        auto future = done->get_future();
        boost::asio::post(io, [fn = std::move(fn), done]() mutable { fn([done](bool ok) { done->set_value(ok); }); });
        if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return false;
        return future.get();
    }
};

nlohmann::json HeadersToJson(const boost::beast::http::request<boost::beast::http::string_body>& req);

}  // namespace devserver
