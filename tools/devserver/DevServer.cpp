#include "devserver/DevServer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <openssl/rand.h>

#include "devserver/ApiSession.h"
#include "devserver/Certificates.h"
#include "devserver/DevServerImpl.h"
#include "devserver/WsSession.h"

#ifndef TDR_DEVSERVER_FIXTURES
#define TDR_DEVSERVER_FIXTURES "tools/devserver/fixtures"
#endif

namespace devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using nlohmann::json;

namespace {

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Names of query keys, form fields and headers whose values are secrets, in lower case.
bool IsSecretName(const std::string& name) {
    static const char* const kSecrets[] = {"auth",          "token",         "password",  "passwd",     "secret",
                                           "key",           "apikey",        "api_key",   "x-api-key",  "authorization",
                                           "cookie",        "set-cookie",    "proxy-authorization"};
    const std::string lower = Lower(name);
    for (const char* secret : kSecrets)
        if (lower == secret) return true;
    return false;
}

void MaskSecrets(json& fields) {
    if (!fields.is_object()) return;
    for (auto& [name, value] : fields.items())
        if (IsSecretName(name)) value = value.is_string() ? json(DevServer::Mask(value.get<std::string>())) : json("***");
}

std::string Joined(const std::string& head, const json& fields) {
    std::string text = head;
    char sep = head.empty() ? '\0' : '?';
    for (auto& [key, value] : fields.items()) {
        if (sep) text += sep;
        text += key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
        sep = '&';
    }
    return text;
}

// The record as the file keeps it: every secret value masked, and the raw texts that carry them (the target,
// the body) rebuilt from the masked fields.
json MaskedForFile(json record) {
    for (const char* part : {"query", "headers", "form"})
        if (record.contains(part)) MaskSecrets(record[part]);
    if (record.contains("target")) record["target"] = Joined(record.value("path", ""), record.value("query", json::object()));
    if (record.contains("body") && record.contains("form") && record["form"].is_object() && !record["form"].empty())
        record["body"] = Joined("", record["form"]);
    return record;
}

}  // namespace

void DevServer::Impl::Record(json record) {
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
const std::string& DevServer::FixturesDir() const { return impl->options.fixturesDir; }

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
        session->QueueClose(reason, [done] { done(true); });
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
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(data));
    asio::post(impl->io, [session, shared, count] {
        for (std::size_t i = 0; i < count; ++i) session->QueueBinary(shared);
    });
    return true;
}

namespace {

std::vector<std::shared_ptr<WsSession>> OpenConnections(DevServer::Impl& impl) {
    std::vector<std::shared_ptr<WsSession>> open;
    std::lock_guard lock(impl.mutex);
    for (auto& c : impl.connections)
        if (c->open) open.push_back(c);
    return open;
}

}  // namespace

// The connections open when the call is made, not when the send runs: a connection that opens in between
// gets its greeting first and must not see older changes before it.
void DevServer::Broadcast(std::vector<std::uint8_t> data) {
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(data));
    asio::post(impl->io, [open = OpenConnections(*impl), shared] {
        for (auto& session : open) session->QueueBinary(shared);
    });
}

void DevServer::CloseAllWithStatus(int code) {
    asio::post(impl->io, [open = OpenConnections(*impl), code] {
        for (auto& session : open) session->QueueClose(websocket::close_reason(static_cast<std::uint16_t>(code)));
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

void DevServer::SetDelay(const std::string& path, double seconds) {
    std::lock_guard lock(impl->mutex);
    if (seconds > 0)
        impl->delays[path] = seconds;
    else
        impl->delays.erase(path);
}

void DevServer::ClearReplies() {
    std::lock_guard lock(impl->mutex);
    impl->replies.clear();
    impl->delays.clear();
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

void DevServer::OnCommand(std::function<void(int, const json&)> handler) { impl->onCommand = std::move(handler); }

void DevServer::OnRequest(std::function<std::optional<HttpReply>(const json&)> handler) {
    impl->onRequest = std::move(handler);
}

bool DevServer::RunOnServerThread(std::function<void()> fn) {
    return impl->RunOnServer([fn = std::move(fn)](std::function<void(bool)> done) {
        fn();
        done(true);
    });
}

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
