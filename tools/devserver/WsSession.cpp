#include "devserver/WsSession.h"

#include <boost/asio/post.hpp>

#include "devserver/QueryString.h"

namespace devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using nlohmann::json;

WsSession::WsSession(tcp::socket socket, DevServer::Impl& s) : ws(std::move(socket), s.tls), server(s) {}

void WsSession::Start() {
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

void WsSession::OnUpgrade() {
    std::string target(upgrade.target());
    server.Record({{"kind", "connection"},
                   {"target", target},
                   {"path", PathOf(target)},
                   {"query", ParseQuery(QueryOf(target))},
                   {"headers", HeadersToJson(upgrade)}});
    if (server.handshakeMode == HandshakeMode::Refuse || !websocket::is_upgrade(upgrade)) return Refuse();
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

void WsSession::Refuse() {
    auto res = std::make_shared<http::response<http::string_body>>(http::status::forbidden, 11);
    res->set(http::field::content_type, "text/plain");
    res->body() = "refused";
    res->prepare_payload();
    http::async_write(ws.next_layer(), *res, [self = shared_from_this(), res](beast::error_code, std::size_t) {
        beast::error_code ignored;
        beast::get_lowest_layer(self->ws).socket().close(ignored);
    });
}

void WsSession::Read() {
    buffer.clear();
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (ec) {
            self->open = false;
            return;
        }
        self->OnMessage();
        self->Read();
    });
}

void WsSession::OnMessage() {
    if (!ws.got_text()) {
        server.Record({{"kind", "binary"}, {"size", buffer.size()}});
        return;
    }
    std::string text = beast::buffers_to_string(buffer.data());
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("name")) {
        server.Record({{"kind", "text"}, {"text", text}});
        return;
    }
    json command = {{"kind", "command"}, {"name", parsed["name"]}, {"args", parsed.value("args", json())}};
    server.Record(command);
    if (server.onCommand) server.onCommand(index, command);
}

void WsSession::Enqueue(Op op) {
    ops.push_back(std::move(op));
    if (!busy) Next();
}

void WsSession::Next() {
    if (ops.empty()) {
        busy = false;
        return;
    }
    busy = true;
    Op op = std::move(ops.front());
    ops.pop_front();
    op([self = shared_from_this()] { self->Next(); });
}

void WsSession::SendFragments(std::shared_ptr<std::vector<std::uint8_t>> data, std::size_t fragments,
                              std::size_t part, std::function<void(bool)> done) {
    std::size_t size = data->size();
    std::size_t begin = size * part / fragments;
    std::size_t end = size * (part + 1) / fragments;
    bool last = part + 1 == fragments;
    ws.binary(true);
    ws.async_write_some(last, asio::buffer(data->data() + begin, end - begin),
                        [self = shared_from_this(), data, fragments, part, last, done](beast::error_code ec,
                                                                                       std::size_t) {
                            if (ec) return done(false);
                            if (last) return done(true);
                            self->SendFragments(data, fragments, part + 1, done);
                        });
}

void WsSession::QueueBinary(std::shared_ptr<const std::vector<std::uint8_t>> data) {
    Enqueue([self = shared_from_this(), data](std::function<void()> next) {
        self->ws.binary(true);
        self->ws.async_write(asio::buffer(*data), [data, next](beast::error_code, std::size_t) { next(); });
    });
}

void WsSession::QueueClose(websocket::close_reason reason, std::function<void()> sent) {
    Enqueue([self = shared_from_this(), reason, sent](std::function<void()> next) {
        // the close handshake ends in the read loop; the frame is on its way once the write starts
        self->ws.async_close(reason, [](beast::error_code) {});
        if (sent) sent();
        next();
    });
}

void DevServer::Impl::Opened(const std::shared_ptr<WsSession>& session) {
    {
        std::lock_guard lock(mutex);
        connections.push_back(session);
        session->index = static_cast<int>(connections.size()) - 1;
    }
    changed.notify_all();
    if (onOpened) onOpened(session->index);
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

}  // namespace devserver
