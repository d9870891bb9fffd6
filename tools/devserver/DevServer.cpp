#include "devserver/DevServer.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/rand.h>

#include "devserver/Certificates.h"
#include "devserver/QueryString.h"

#ifndef TDR_DEVSERVER_FIXTURES
#define TDR_DEVSERVER_FIXTURES "tools/devserver/fixtures"
#endif

namespace devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using nlohmann::json;

namespace {

json HeadersToJson(const http::request<http::string_body>& req) {
    json headers = json::object();
    for (const auto& field : req) headers[std::string(field.name_string())] = std::string(field.value());
    return headers;
}

// The values of the token in the record file.
json MaskedForFile(json record) {
    if (record.contains("query") && record["query"].contains("auth"))
        record["query"]["auth"] = DevServer::Mask(record["query"]["auth"].get<std::string>());
    if (record.contains("headers"))
        for (auto& [name, value] : record["headers"].items()) {
            std::string lower = name;
            for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower == "x-api-key") value = DevServer::Mask(value.get<std::string>());
        }
    if (record.contains("target")) {
        // the raw target carries the token: rebuild it from the masked query
        std::string target = record.value("path", "");
        char sep = '?';
        for (auto& [key, value] : record["query"].items()) {
            target += sep + key + "=" + value.get<std::string>();
            sep = '&';
        }
        record["target"] = target;
    }
    if (record.contains("form") && record["form"].contains("token"))
        record["form"]["token"] = DevServer::Mask(record["form"]["token"].get<std::string>());
    return record;
}

}  // namespace

struct WsSession;

struct DevServer::Impl : std::enable_shared_from_this<Impl> {
    DevServerOptions options;
    asio::io_context io{1};
    std::unique_ptr<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    ssl::context tls{ssl::context::tls_server};
    std::unique_ptr<tcp::acceptor> wsAcceptor;
    std::unique_ptr<tcp::acceptor> apiAcceptor;
    int wsPort = 0;
    int apiPort = 0;
    std::string caPem;
    std::string caFile;
    bool running = false;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::shared_ptr<WsSession>> connections;  // open ones, in order of opening
    std::vector<json> records;
    std::map<std::string, HttpReply> replies;
    HandshakeMode handshakeMode = HandshakeMode::Accept;
    std::function<void(int)> onOpened;
    std::vector<std::shared_ptr<asio::steady_timer>> timers;
    // Connections held open without an answer (stalled handshakes and replies) live until Stop.
    std::vector<std::shared_ptr<void>> parked;

    void Record(json record) {
        if (!options.recordPath.empty()) {
            std::ofstream out(options.recordPath, std::ios::app);
            out << MaskedForFile(record).dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
        }
        {
            std::lock_guard lock(mutex);
            records.push_back(std::move(record));
        }
        changed.notify_all();
    }

    void AcceptWs();
    void AcceptApi();
    void Opened(const std::shared_ptr<WsSession>& session);
    std::shared_ptr<WsSession> Connection(int index) const;

    template <class F>
    bool RunOnServer(F fn) {
        if (!running) return false;
        auto done = std::make_shared<std::promise<bool>>();
        auto future = done->get_future();
        asio::post(io, [fn = std::move(fn), done]() mutable { fn([done](bool ok) { done->set_value(ok); }); });
        if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return false;
        return future.get();
    }
};

// One WebSocket connection, server side. Lives on the server thread; ops run one after another.
struct WsSession : std::enable_shared_from_this<WsSession> {
    using Op = std::function<void(std::function<void()> next)>;

    WsSession(tcp::socket socket, DevServer::Impl& server) : ws(std::move(socket), server.tls), server(server) {}

    websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws;
    DevServer::Impl& server;
    beast::flat_buffer buffer;
    http::request<http::string_body> upgrade;
    bool open = false;
    bool busy = false;
    std::deque<Op> ops;

    void Start() {
        if (server.handshakeMode == HandshakeMode::Stall) {
            std::lock_guard lock(server.mutex);
            server.parked.push_back(shared_from_this());
            return;
        }
        ws.next_layer().async_handshake(ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
            if (ec) return;
            http::async_read(self->ws.next_layer(), self->buffer, self->upgrade,
                             [self](beast::error_code rec, std::size_t) {
                                 if (rec) return;
                                 self->OnUpgrade();
                             });
        });
    }

    void OnUpgrade() {
        std::string target(upgrade.target());
        json record = {{"kind", "connection"},
                       {"target", target},
                       {"path", PathOf(target)},
                       {"query", ParseQuery(QueryOf(target))},
                       {"headers", HeadersToJson(upgrade)}};
        server.Record(record);
        if (server.handshakeMode == HandshakeMode::Refuse || !websocket::is_upgrade(upgrade)) {
            auto res = std::make_shared<http::response<http::string_body>>(http::status::forbidden, 11);
            res->set(http::field::content_type, "text/plain");
            res->body() = "refused";
            res->prepare_payload();
            http::async_write(ws.next_layer(), *res, [self = shared_from_this(), res](beast::error_code, std::size_t) {
                beast::error_code ignored;
                beast::get_lowest_layer(self->ws).socket().close(ignored);
            });
            return;
        }
        std::string protocols(upgrade[http::field::sec_websocket_protocol]);
        std::string first = protocols.substr(0, protocols.find(','));
        while (!first.empty() && first.back() == ' ') first.pop_back();
        ws.set_option(websocket::stream_base::decorator([first](websocket::response_type& res) {
            if (!first.empty()) res.set(http::field::sec_websocket_protocol, first);
        }));
        ws.read_message_max(16u * 1024u * 1024u);
        ws.async_accept(upgrade, [self = shared_from_this()](beast::error_code ec) {
            if (ec) return;
            self->open = true;
            self->server.Opened(self);
            self->Read();
        });
    }

    void Read() {
        buffer.clear();
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) {
                self->open = false;
                return;
            }
            if (self->ws.got_text()) {
                std::string text = beast::buffers_to_string(self->buffer.data());
                json parsed = json::parse(text, nullptr, false);
                if (!parsed.is_discarded() && parsed.is_object() && parsed.contains("name"))
                    self->server.Record({{"kind", "command"},
                                         {"name", parsed["name"]},
                                         {"args", parsed.value("args", json())}});
                else
                    self->server.Record({{"kind", "text"}, {"text", text}});
            } else {
                self->server.Record({{"kind", "binary"}, {"size", self->buffer.size()}});
            }
            self->Read();
        });
    }

    void Enqueue(Op op) {
        ops.push_back(std::move(op));
        if (!busy) Next();
    }

    void Next() {
        if (ops.empty()) {
            busy = false;
            return;
        }
        busy = true;
        Op op = std::move(ops.front());
        ops.pop_front();
        op([self = shared_from_this()] { self->Next(); });
    }

    void SendFragments(std::shared_ptr<std::vector<std::uint8_t>> data, std::size_t fragments, std::size_t index,
                       std::function<void(bool)> done) {
        std::size_t size = data->size();
        std::size_t begin = size * index / fragments;
        std::size_t end = size * (index + 1) / fragments;
        bool last = index + 1 == fragments;
        ws.binary(true);
        ws.async_write_some(last, asio::buffer(data->data() + begin, end - begin),
                            [self = shared_from_this(), data, fragments, index, last, done](beast::error_code ec,
                                                                                            std::size_t) {
                                if (ec) return done(false);
                                if (last) return done(true);
                                self->SendFragments(data, fragments, index + 1, done);
                            });
    }
};

void DevServer::Impl::Opened(const std::shared_ptr<WsSession>& session) {
    int index;
    {
        std::lock_guard lock(mutex);
        connections.push_back(session);
        index = static_cast<int>(connections.size()) - 1;
    }
    changed.notify_all();
    if (onOpened) onOpened(index);
}

std::shared_ptr<WsSession> DevServer::Impl::Connection(int index) const {
    std::lock_guard lock(mutex);
    if (connections.empty()) return nullptr;
    if (index < 0) return connections.back();
    if (static_cast<std::size_t>(index) >= connections.size()) return nullptr;
    return connections[static_cast<std::size_t>(index)];
}

void DevServer::Impl::AcceptWs() {
    wsAcceptor->async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
        if (ec) return;
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);  // small state packets go out at once
        std::make_shared<WsSession>(std::move(socket), *self)->Start();
        self->AcceptWs();
    });
}

// One HTTPS connection; answers requests until the client closes it.
struct ApiSession : std::enable_shared_from_this<ApiSession> {
    ApiSession(tcp::socket socket, DevServer::Impl& server) : stream(std::move(socket), server.tls), server(server) {}

    beast::ssl_stream<beast::tcp_stream> stream;
    DevServer::Impl& server;
    beast::flat_buffer buffer;
    std::unique_ptr<http::request_parser<http::string_body>> parser;

    void Start() {
        stream.async_handshake(ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
            if (!ec) self->ReadRequest();
        });
    }

    void ReadRequest() {
        parser = std::make_unique<http::request_parser<http::string_body>>();
        parser->body_limit(4u * 1024u * 1024u);
        http::async_read(stream, buffer, *parser, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return;
            self->Answer(self->parser->release());
        });
    }

    void Answer(http::request<http::string_body> req) {
        std::string target(req.target());
        std::string path = PathOf(target);
        json record = {{"kind", "request"},
                       {"method", std::string(req.method_string())},
                       {"path", path},
                       {"query", ParseQuery(QueryOf(target))},
                       {"headers", HeadersToJson(req)},
                       {"body", req.body()},
                       {"form", ParseQuery(req.body())}};
        server.Record(record);

        HttpReply reply;
        bool overridden = false;
        {
            std::lock_guard lock(server.mutex);
            auto it = server.replies.find(path);
            if (it != server.replies.end()) {
                reply = it->second;
                overridden = true;
            }
        }
        if (!overridden) reply = FromFixture(path);
        if (reply.stall) {
            std::lock_guard lock(server.mutex);
            server.parked.push_back(shared_from_this());
            return;
        }
        if (reply.stallAfterBytes) {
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
            beast::get_lowest_layer(stream).socket().close(ignored);
            return;
        }
        auto res = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.status),
                                                                         req.version());
        res->set(http::field::content_type, reply.contentType);
        res->keep_alive(req.keep_alive());
        res->body() = reply.body;
        res->prepare_payload();
        http::async_write(stream, *res, [self = shared_from_this(), res](beast::error_code ec, std::size_t) {
            if (ec) return;
            if (res->keep_alive()) return self->ReadRequest();
            self->stream.async_shutdown([self](beast::error_code) {});
        });
    }

    HttpReply FromFixture(const std::string& path) const {
        HttpReply reply;
        std::string name = path;
        while (!name.empty() && name.back() == '/') name.pop_back();
        bool safe = !name.empty() && name.find("..") == std::string::npos;
        std::filesystem::path file = std::filesystem::path(server.options.fixturesDir) / (name.substr(1) + ".json");
        std::ifstream in(file);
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
};

void DevServer::Impl::AcceptApi() {
    apiAcceptor->async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
        if (ec) return;
        std::make_shared<ApiSession>(std::move(socket), *self)->Start();
        self->AcceptApi();
    });
}

DevServer::DevServer(DevServerOptions options) : impl(std::make_shared<Impl>()) {
    impl->options = std::move(options);
    if (impl->options.fixturesDir.empty()) impl->options.fixturesDir = TDR_DEVSERVER_FIXTURES;
    if (impl->options.certificateHosts.empty()) impl->options.certificateHosts = {impl->options.host, "localhost"};
}

DevServer::~DevServer() { Stop(); }

void DevServer::Start() {
    if (impl->running) return;
    Certificates certs = Certificates::Generate(impl->options.certificateHosts);
    impl->caPem = certs.caPem;
    impl->tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3);
    impl->tls.use_certificate_chain(asio::buffer(certs.serverCertPem));
    impl->tls.use_private_key(asio::buffer(certs.serverKeyPem), ssl::context::pem);

    impl->caFile = impl->options.caOut;
    if (impl->caFile.empty()) {
        unsigned char r[8];
        RAND_bytes(r, sizeof r);
        std::ostringstream name;
        name << "tidereach-devserver-ca-";
        for (unsigned char c : r) name << std::hex << static_cast<int>(c);
        name << ".pem";
        impl->caFile = (std::filesystem::temp_directory_path() / name.str()).string();
    }
    {
        std::ofstream out(impl->caFile, std::ios::trunc);
        out << impl->caPem;
        if (!out) throw std::runtime_error("cannot write the CA file " + impl->caFile);
    }

    auto address = asio::ip::make_address(impl->options.host);
    auto open = [&](int port) {
        auto acceptor = std::make_unique<tcp::acceptor>(impl->io);
        tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
        acceptor->open(endpoint.protocol());
        acceptor->set_option(asio::socket_base::reuse_address(true));
        acceptor->bind(endpoint);
        acceptor->listen();
        return acceptor;
    };
    impl->wsAcceptor = open(impl->options.wsPort);
    impl->apiAcceptor = open(impl->options.apiPort);
    impl->wsPort = impl->wsAcceptor->local_endpoint().port();
    impl->apiPort = impl->apiAcceptor->local_endpoint().port();

    impl->work = std::make_unique<asio::executor_work_guard<asio::io_context::executor_type>>(impl->io.get_executor());
    impl->AcceptWs();
    impl->AcceptApi();
    impl->running = true;
    impl->thread = std::thread([i = impl] { i->io.run(); });
}

void DevServer::Stop() {
    if (!impl->running) return;
    impl->running = false;
    asio::post(impl->io, [i = impl] {
        beast::error_code ignored;
        i->wsAcceptor->close(ignored);
        i->apiAcceptor->close(ignored);
        for (auto& t : i->timers) t->cancel();
        std::lock_guard lock(i->mutex);
        for (auto& c : i->connections) beast::get_lowest_layer(c->ws).socket().close(ignored);
    });
    impl->work.reset();
    impl->io.stop();
    if (impl->thread.joinable()) impl->thread.join();
    {
        std::lock_guard lock(impl->mutex);
        impl->connections.clear();
        impl->parked.clear();
        impl->timers.clear();
    }
    // handlers still queued hold sessions; dropping them here ends every socket
    impl->io.restart();
    impl->io.poll();
    if (impl->options.caOut.empty()) {
        std::error_code ec;
        std::filesystem::remove(impl->caFile, ec);
    }
}

int DevServer::WsPort() const { return impl->wsPort; }
int DevServer::ApiPort() const { return impl->apiPort; }
const std::string& DevServer::Host() const { return impl->options.host; }
const std::string& DevServer::CaPem() const { return impl->caPem; }
const std::string& DevServer::CaFile() const { return impl->caFile; }

std::string DevServer::WsUrl(const std::string& pathAndQuery) const {
    return "wss://" + impl->options.host + ":" + std::to_string(impl->wsPort) + pathAndQuery;
}

std::string DevServer::ApiUrl(const std::string& path) const {
    return "https://" + impl->options.host + ":" + std::to_string(impl->apiPort) + path;
}

std::size_t DevServer::ConnectionCount() const {
    std::lock_guard lock(impl->mutex);
    return impl->connections.size();
}

bool DevServer::WaitForConnections(std::size_t count, double seconds) const {
    std::unique_lock lock(impl->mutex);
    return impl->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                  [&] { return impl->connections.size() >= count; });
}

bool DevServer::SendBinary(std::vector<std::uint8_t> data, int fragments, int connection) {
    auto session = impl->Connection(connection);
    if (!session || fragments < 1) return false;
    auto shared = std::make_shared<std::vector<std::uint8_t>>(std::move(data));
    std::size_t parts =
        std::min<std::size_t>(static_cast<std::size_t>(fragments), std::max<std::size_t>(1, shared->size()));
    return impl->RunOnServer([session, shared, parts](std::function<void(bool)> done) {
        session->Enqueue([session, shared, parts, done](std::function<void()> next) {
            session->SendFragments(shared, parts, 0, [done, next](bool ok) {
                done(ok);
                next();
            });
        });
    });
}

bool DevServer::SendText(std::string text, int connection) {
    auto session = impl->Connection(connection);
    if (!session) return false;
    auto shared = std::make_shared<std::string>(std::move(text));
    return impl->RunOnServer([session, shared](std::function<void(bool)> done) {
        session->Enqueue([session, shared, done](std::function<void()> next) {
            session->ws.text(true);
            session->ws.async_write(asio::buffer(*shared), [shared, done, next](beast::error_code ec, std::size_t) {
                done(!ec);
                next();
            });
        });
    });
}

namespace {

bool CloseSession(DevServer::Impl& impl, std::shared_ptr<WsSession> session, websocket::close_reason reason) {
    if (!session) return false;
    return impl.RunOnServer([session, reason](std::function<void(bool)> done) {
        session->Enqueue([session, reason, done](std::function<void()> next) {
            // the close handshake ends in the read loop; report once the frame is out
            session->ws.async_close(reason, [](beast::error_code) {});
            done(true);
            next();
        });
    });
}

}  // namespace

bool DevServer::CloseWithStatus(int code, int connection) {
    return CloseSession(*impl, impl->Connection(connection),
                        websocket::close_reason(static_cast<std::uint16_t>(code)));
}

bool DevServer::CloseWithoutStatus(int connection) {
    return CloseSession(*impl, impl->Connection(connection), websocket::close_reason{});
}

bool DevServer::Drop(int connection) {
    auto session = impl->Connection(connection);
    if (!session) return false;
    return impl->RunOnServer([session](std::function<void(bool)> done) {
        beast::error_code ignored;
        beast::get_lowest_layer(session->ws).socket().close(ignored);
        done(true);
    });
}

bool DevServer::SendBinaryBurst(std::vector<std::uint8_t> data, std::size_t count, int connection) {
    auto session = impl->Connection(connection);
    if (!session) return false;
    auto shared = std::make_shared<std::vector<std::uint8_t>>(std::move(data));
    asio::post(impl->io, [session, shared, count] {
        for (std::size_t i = 0; i < count; ++i)
            session->Enqueue([session, shared](std::function<void()> next) {
                session->ws.binary(true);
                session->ws.async_write(asio::buffer(*shared),
                                        [shared, next](beast::error_code, std::size_t) { next(); });
            });
    });
    return true;
}

void DevServer::Broadcast(std::vector<std::uint8_t> data) {
    auto shared = std::make_shared<std::vector<std::uint8_t>>(std::move(data));
    asio::post(impl->io, [i = impl, shared] {
        std::vector<std::shared_ptr<WsSession>> open;
        {
            std::lock_guard lock(i->mutex);
            for (auto& c : i->connections)
                if (c->open) open.push_back(c);
        }
        for (auto& session : open)
            session->Enqueue([session, shared](std::function<void()> next) {
                session->ws.binary(true);
                session->ws.async_write(asio::buffer(*shared),
                                        [shared, next](beast::error_code, std::size_t) { next(); });
            });
    });
}

void DevServer::SetHandshakeMode(HandshakeMode mode) {
    // read on the server thread only; posting keeps it race-free
    if (!impl->running) {
        impl->handshakeMode = mode;
        return;
    }
    impl->RunOnServer([i = impl.get(), mode](std::function<void(bool)> done) {
        i->handshakeMode = mode;
        done(true);
    });
}

void DevServer::SetReply(const std::string& path, HttpReply reply) {
    std::lock_guard lock(impl->mutex);
    impl->replies[path] = std::move(reply);
}

void DevServer::ClearReplies() {
    std::lock_guard lock(impl->mutex);
    impl->replies.clear();
}

std::vector<json> DevServer::Records(const std::string& kind) const {
    std::lock_guard lock(impl->mutex);
    std::vector<json> out;
    for (const auto& r : impl->records)
        if (kind.empty() || r.value("kind", "") == kind) out.push_back(r);
    return out;
}

bool DevServer::WaitForRecords(const std::string& kind, std::size_t count, double seconds) const {
    std::unique_lock lock(impl->mutex);
    return impl->changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
        std::size_t n = 0;
        for (const auto& r : impl->records)
            if (kind.empty() || r.value("kind", "") == kind) ++n;
        return n >= count;
    });
}

void DevServer::ClearRecords() {
    std::lock_guard lock(impl->mutex);
    impl->records.clear();
}

void DevServer::OnConnectionOpened(std::function<void(int)> handler) { impl->onOpened = std::move(handler); }

void DevServer::Every(double seconds, std::function<void()> fn) {
    auto timer = std::make_shared<asio::steady_timer>(impl->io);
    {
        std::lock_guard lock(impl->mutex);
        impl->timers.push_back(timer);
    }
    auto period = std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
    auto tick = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakTick = tick;
    *tick = [timer, period, fn = std::move(fn), weakTick] {
        timer->expires_after(period);
        timer->async_wait([timer, fn, weakTick](beast::error_code ec) {
            if (ec) return;
            fn();
            if (auto t = weakTick.lock()) (*t)();
        });
    };
    asio::post(impl->io, [tick, i = impl] {
        std::lock_guard lock(i->mutex);
        i->parked.push_back(tick);
        (*tick)();
    });
}

std::string DevServer::Mask(const std::string& value) { return value.empty() ? std::string() : "***"; }

}  // namespace devserver
