/*
 * Serves the HTTPS side of the local server: AcceptApi starts a session for each connection, which
 * then goes through handshake, read, answer and write, and back to read while the connection is
 * kept alive. Each pending callback holds a shared pointer to the session, so a session lives as
 * long as it has work or is parked in the server. Replies, delays and parked sessions are shared
 * with the server and accessed under its mutex.
 */
#include "devserver/ApiSession.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "devserver/DownloadArea.h"
#include "devserver/QueryString.h"

namespace devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using nlohmann::json;

json HeadersToJson(const http::request<http::string_body>& req) {
    json headers = json::object();
    for (const auto& field : req) headers[std::string(field.name_string())] = std::string(field.value());
    return headers;
}

ApiSession::ApiSession(tcp::socket socket, DevServer::Impl& s) : stream(std::move(socket), s.tls), server(s) {}

void ApiSession::Start() {
    stream.async_handshake(ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
        if (!ec) self->ReadRequest();
    });
}

void ApiSession::ReadRequest() {
    // A Beast parser handles a single message, so each request gets a new one. The buffer stays,
    // since it may already hold bytes of the next request.
    parser = std::make_unique<http::request_parser<http::string_body>>();
    parser->body_limit(4u * 1024u * 1024u);
    http::async_read(stream, buffer, *parser, [self = shared_from_this()](beast::error_code ec, std::size_t) {
        // Returning starts no further work, so the last reference goes and the connection closes.
        // This is also the path for a body over 4 MiB.
        if (ec) return;
        self->Answer(self->parser->release());
    });
}

void ApiSession::Answer(http::request<http::string_body> req) {
    std::string target(req.target());
    std::string path = PathOf(target);
    json record = {{"kind", "request"},
                   {"method", std::string(req.method_string())},
                   {"path", path},
                   {"query", ParseQuery(QueryOf(target))},
                   {"headers", HeadersToJson(req)},
                   {"body", req.body()},
                   {"form", ParseQuery(req.body())}};
    // Recorded before a reply is chosen, so requests that are then stalled or dropped are recorded
    // too.
    server.Record(record);

    HttpReply reply = ReplyFor(path, record);
    {
        std::lock_guard lock(server.mutex);
        auto it = server.delays.find(path);
        // The path's delay can only lengthen the reply's own: 2 seconds in the reply and 1 for the
        // path gives 2.
        if (it != server.delays.end()) reply.delaySeconds = std::max(reply.delaySeconds, it->second);
    }
    // The special replies are tried in a fixed order: full stall, partial stall, failure, delay.
    // Parking the session keeps its socket open with no answer.
    if (reply.stall) {
        std::lock_guard lock(server.mutex);
        server.parked.push_back(shared_from_this());
        return;
    }
    if (reply.stallAfterBytes) {
        // The header announces the full length but only part of the body follows: a body of 1000
        // bytes stalled after 500 leaves the client waiting for the other 500. The text is shared
        // with the callback because the buffer must outlive the write.
        auto head = std::make_shared<std::string>(
            "HTTP/1.1 " + std::to_string(reply.status) + " OK\r\nContent-Type: " + reply.contentType +
            "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" +
            reply.body.substr(0, std::min(*reply.stallAfterBytes, reply.body.size())));
        asio::async_write(stream, asio::buffer(*head), [self = shared_from_this(), head](beast::error_code, std::size_t) {
            std::lock_guard lock(self->server.mutex);
            self->server.parked.push_back(self);
        });
        return;
    }
    if (reply.fail) {
        beast::error_code ignored;
        // Closes the socket below TLS without a shutdown message, so the client sees a broken
        // connection and not an HTTP error.
        beast::get_lowest_layer(stream).socket().close(ignored);
        return;
    }
    if (reply.delaySeconds > 0) {
        auto timer = std::make_shared<asio::steady_timer>(server.io);
        timer->expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(reply.delaySeconds)));
        // The callback holds the timer, as destroying it would cancel the wait. Version and
        // keep-alive are copied because the request is gone by then.
        timer->async_wait([self = shared_from_this(), timer, reply, version = req.version(),
                           keepAlive = req.keep_alive()](beast::error_code ec) {
            if (!ec) self->Write(reply, version, keepAlive);
        });
        return;
    }
    Write(reply, req.version(), req.keep_alive());
}

void ApiSession::Write(const HttpReply& reply, unsigned version, bool keepAlive) {
    // Shared with the callback, since the message must stay alive until it is fully written.
    auto res = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.status), version);
    res->set(http::field::content_type, reply.contentType);
    res->keep_alive(keepAlive);
    res->body() = reply.body;
    res->prepare_payload();
    http::async_write(stream, *res, [self = shared_from_this(), res](beast::error_code ec, std::size_t) {
        if (ec) return;
        // The next read starts only after this write has ended, so replies on one connection keep
        // their order.
        if (res->keep_alive()) return self->ReadRequest();
        self->stream.async_shutdown([self](beast::error_code) {});
    });
}

// The first source with an answer wins: a reply set for the path, the request handler, the
// download area, then the fixture files.
HttpReply ApiSession::ReplyFor(const std::string& path, const json& record) const {
    {
        std::lock_guard lock(server.mutex);
        auto it = server.replies.find(path);
        if (it != server.replies.end()) return it->second;
    }
    // The mutex is already released here, so a handler may call server functions that lock it.
    if (server.onRequest)
        if (std::optional<HttpReply> reply = server.onRequest(record)) return *reply;
    if (std::optional<HttpReply> reply = DownloadArea::Reply(server.options.fixturesDir, path)) return *reply;
    return FromFixture(path);
}

// A fixture name is "/segment/segment...", each segment letters, digits, "-" or "_": nothing can name a file
// outside the fixtures folder (no "..", no empty segment, no absolute path).
static bool IsFixtureName(const std::string& name) {
    if (name.size() < 2 || name[0] != '/') return false;
    bool segmentEmpty = true;
    for (std::size_t i = 1; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '/') {
            // Refuses a doubled slash, as in "/user//token".
            if (segmentEmpty) return false;
            segmentEmpty = true;
        } else if (std::isalnum(c) || c == '-' || c == '_') {
            segmentEmpty = false;
        } else {
            return false;
        }
    }
    return !segmentEmpty;
}

HttpReply ApiSession::FromFixture(const std::string& path) const {
    HttpReply reply;
    std::string name = path;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    // The name is checked before a path is built from it. "/user/info/" becomes "user/info.json",
    // while "/" alone fails the check and gets the 404.
    const bool safe = IsFixtureName(name);
    std::ifstream in;
    if (safe) in.open(std::filesystem::path(server.options.fixturesDir) / (name.substr(1) + ".json"));
    if (!safe || !in) {
        reply.status = 404;
        reply.body = R"({"tag":"error","message":"Not found"})";
        return reply;
    }
    std::stringstream text;
    text << in.rdbuf();
    reply.body = text.str();
    return reply;
}

void DevServer::Impl::AcceptApi() {
    apiAcceptor->async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
        // An error, such as a closed acceptor, ends the accept loop.
        if (ec) return;
        std::make_shared<ApiSession>(std::move(socket), *self)->Start();
        self->AcceptApi();
    });
}

}  // namespace devserver
