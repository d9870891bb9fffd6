#pragma once
// A tiny secure WebSocket peer for the failures the local game server does not play: a TLS handshake it
// refuses, a connection it drops in the middle of the upgrade, and an open connection on which it then stops
// answering without closing (a half-open link). One connection, served on its own thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>

#include "devserver/Certificates.h"

namespace tlstest {

enum class Behaviour {
    RefuseTls,          // answers the handshake with a protocol-version alert
    DropDuringUpgrade,  // reads the upgrade request, then closes the TCP connection without a TLS close
    OpenThenSilent,     // completes the upgrade, then never reads or writes again unless told to
};

class TlsTestServer {
public:
    explicit TlsTestServer(Behaviour behaviour) : behaviour(behaviour), tls(boost::asio::ssl::context::tls_server) {
        auto certificates = devserver::Certificates::Generate({"127.0.0.1"});
        std::random_device random;
        caFile = (std::filesystem::temp_directory_path() / ("tdr-tls-test-" + std::to_string(random()) + ".pem")).string();
        std::ofstream(caFile) << certificates.caPem;
        tls.use_certificate_chain(boost::asio::buffer(certificates.serverCertPem));
        tls.use_private_key(boost::asio::buffer(certificates.serverKeyPem), boost::asio::ssl::context::pem);
        if (behaviour == Behaviour::RefuseTls) SSL_CTX_set_max_proto_version(tls.native_handle(), TLS1_1_VERSION);
        acceptor.open(boost::asio::ip::tcp::v4());
        acceptor.bind({boost::asio::ip::make_address("127.0.0.1"), 0});
        acceptor.listen();
        port = acceptor.local_endpoint().port();
        Accept();
        thread = std::thread([this] { io.run(); });
    }

    ~TlsTestServer() {
        io.stop();
        thread.join();
        std::error_code ec;
        std::filesystem::remove(caFile, ec);
    }

    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    std::string Url() const { return "wss://127.0.0.1:" + std::to_string(port) + "/"; }
    const std::string& CaFile() const { return caFile; }
    bool Opened() const { return opened; }

    // OpenThenSilent: one fragment of a binary message, its end never sent; returns once it is written.
    bool SendFragment(std::vector<std::uint8_t> bytes) {
        std::atomic<int> result{0};
        boost::asio::post(io, [&] {
            boost::beast::error_code ec;
            if (ws) {
                ws->binary(true);
                ws->write_some(false, boost::asio::buffer(bytes), ec);
            }
            result = ws && !ec ? 1 : -1;
        });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (result == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return result == 1;
    }

private:
    using Tls = boost::beast::ssl_stream<boost::beast::tcp_stream>;

    void Accept() {
        acceptor.async_accept([this](boost::system::error_code ec, boost::asio::ip::tcp::socket socket) {
            if (ec) return;
            ws = std::make_unique<boost::beast::websocket::stream<Tls>>(std::move(socket), tls);
            ws->next_layer().async_handshake(boost::asio::ssl::stream_base::server,
                                             [this](boost::system::error_code hec) { OnHandshake(hec); });
        });
    }

    void OnHandshake(boost::system::error_code ec) {
        if (ec) return;  // the refusal went out as an alert
        if (behaviour == Behaviour::DropDuringUpgrade) {
            boost::beast::http::async_read(ws->next_layer(), buffer, request,
                                           [this](boost::system::error_code, std::size_t) {
                                               boost::system::error_code ignored;
                                               boost::beast::get_lowest_layer(*ws).socket().close(ignored);
                                           });
            return;
        }
        ws->async_accept([this](boost::system::error_code aec) { opened = !aec; });
    }

    Behaviour behaviour;
    boost::asio::io_context io;
    // the thread stays for the posted sends once the accept is done
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work{io.get_executor()};
    boost::asio::ssl::context tls;
    boost::asio::ip::tcp::acceptor acceptor{io};
    std::unique_ptr<boost::beast::websocket::stream<Tls>> ws;
    boost::beast::flat_buffer buffer;
    boost::beast::http::request<boost::beast::http::string_body> request;
    std::string caFile;
    int port = 0;
    std::atomic<bool> opened{false};
    std::thread thread;
};

}  // namespace tlstest
