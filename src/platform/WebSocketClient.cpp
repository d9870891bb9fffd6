#include "platform/WebSocketClient.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <deque>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include "platform/IoThread.h"

namespace platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

struct ParsedUrl {
    std::string host;
    std::string port = "443";
    std::string target = "/";
};

bool ParseWssUrl(const std::string& url, ParsedUrl& out, std::string& error) {
    static const std::string kScheme = "wss://";
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) {
            error = "Malformed address: control or space character";
            return false;
        }
    if (url.rfind(kScheme, 0) != 0) {
        error = "Malformed address: only secure wss:// addresses are allowed";
        return false;
    }
    std::string rest = url.substr(kScheme.size());
    std::size_t end = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, end);
    if (end != std::string::npos) {
        out.target = rest.substr(end);
        std::size_t hash = out.target.find('#');
        if (hash != std::string::npos) out.target.resize(hash);
        if (out.target.empty() || out.target[0] != '/') out.target.insert(0, "/");
    }
    if (authority.find('@') != std::string::npos) {
        error = "Malformed address: user information is not allowed";
        return false;
    }
    std::string portText;
    if (!authority.empty() && authority[0] == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string::npos) {
            error = "Malformed address: unterminated IPv6 literal";
            return false;
        }
        out.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') {
                error = "Malformed address: bad port";
                return false;
            }
            portText = authority.substr(close + 2);
        }
    } else {
        std::size_t colon = authority.rfind(':');
        out.host = authority.substr(0, colon);
        if (colon != std::string::npos) portText = authority.substr(colon + 1);
    }
    if (out.host.empty()) {
        error = "Malformed address: no host";
        return false;
    }
    if (!portText.empty()) {
        int port = 0;
        auto [ptr, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (ec != std::errc() || ptr != portText.data() + portText.size() || port < 1 || port > 65535) {
            error = "Malformed address: bad port";
            return false;
        }
        out.port = portText;
    }
    return true;
}

bool IsIpLiteral(const std::string& host) {
    boost::system::error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

struct PendingSend {
    std::vector<std::uint8_t> data;
    bool isText;
    WebSocketClient::SendHandler done;
};

}  // namespace

struct WebSocketClient::Impl : std::enable_shared_from_this<Impl> {
    // A plain socket underneath: the connect timer is our own, and reads carry no per-operation timer.
    using Stream = websocket::stream<beast::ssl_stream<tcp::socket>>;

    explicit Impl(WebSocketOptions o)
        : options(std::move(o)),
          tls(ssl::context::tls_client),
          resolver(IoThread::Context()),
          timer(IoThread::Context()) {}

    WebSocketOptions options;
    ssl::context tls;
    std::unique_ptr<Stream> ws;
    tcp::resolver resolver;
    asio::steady_timer timer;
    ParsedUrl url;
    std::atomic<WebSocketState> state{WebSocketState::NotStarted};
    // I/O thread only from here on.
    bool aborted = false;
    bool timedOut = false;
    bool writing = false;
    std::deque<PendingSend> sends;
    std::size_t messageBytes = 0;  // of the message being received
    std::string peerAlert;         // the last TLS alert the server sent, other than its close notice

    void Post(std::function<void()> fn) { asio::post(IoThread::Context(), std::move(fn)); }

    // The slot of the connection in its TLS object (asio keeps its own verify callback in the app data).
    static int TlsSlot() {
        static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
        return slot;
    }

    // Keeps the alert a server refuses with: the error that ends the operation may only say the stream ended.
    static void OnTlsInfo(const SSL* ssl, int where, int value) {
        if (!(where & SSL_CB_READ_ALERT) || (value & 0xff) == SSL3_AD_CLOSE_NOTIFY) return;
        if (auto* self = static_cast<Impl*>(SSL_get_ex_data(ssl, TlsSlot())))
            self->peerAlert = SSL_alert_desc_string_long(value);
    }

    std::string Describe(const boost::system::error_code& ec) const {
        if (aborted) return "The connection was aborted";
        if (timedOut) return "Connect timed out";
        std::string text = ec.message();
        if (ec == beast::error::timeout) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", options.idleTimeoutSeconds);
            text = std::string("The server sent nothing for ") + seconds + " s, not even the answer to a keep-alive ping";
        } else if (ec == ssl::error::stream_truncated) {
            text = "The server closed the connection without closing TLS (stream truncated)";
        }
        if (!peerAlert.empty() && text.find(peerAlert) == std::string::npos)
            text += " (TLS alert from the server: " + peerAlert + ")";
        if (ws) {
            long verify = SSL_get_verify_result(ws->next_layer().native_handle());
            if (verify != X509_V_OK && state.load() == WebSocketState::Connecting)
                text += std::string(" (") + X509_verify_cert_error_string(verify) + ")";
        }
        return text;
    }

    // The step that failed, in front of the reason; an abort or the connect time-out speaks for itself.
    std::string DescribeStep(const char* step, const boost::system::error_code& ec) const {
        if (aborted || timedOut) return Describe(ec);
        return std::string(step) + Describe(ec);
    }

    // An abort from another thread wins over any later state change.
    void SetState(WebSocketState next) {
        WebSocketState current = state.load();
        while (current != WebSocketState::Aborted && !state.compare_exchange_weak(current, next)) {
        }
    }

    void Fail(const ConnectHandler& done, const std::string& error) {
        timer.cancel();
        SetState(WebSocketState::Closed);
        done(error);
    }

    void StartConnect(std::string address, ConnectHandler done) {
        std::string error;
        if (aborted) return Fail(done, "The connection was aborted");
        if (!ParseWssUrl(address, url, error)) return Fail(done, error);

        boost::system::error_code ec;
        tls.set_default_verify_paths(ec);
        if (!options.caFile.empty()) {
            tls.load_verify_file(options.caFile, ec);
            if (ec) return Fail(done, "Cannot load the CA file: " + ec.message());
        }
        tls.set_verify_mode(ssl::verify_peer);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);

        ws = std::make_unique<Stream>(IoThread::Context(), tls);
        SSL* native = ws->next_layer().native_handle();
        SSL_set_ex_data(native, TlsSlot(), this);
        SSL_set_info_callback(native, &Impl::OnTlsInfo);
        X509_VERIFY_PARAM* param = SSL_get0_param(native);
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        if (IsIpLiteral(url.host)) {
            X509_VERIFY_PARAM_set1_ip_asc(param, url.host.c_str());
        } else {
            X509_VERIFY_PARAM_set1_host(param, url.host.c_str(), 0);
            SSL_set_tlsext_host_name(native, url.host.c_str());
        }

        auto timeout = std::chrono::milliseconds(static_cast<long long>(options.connectTimeoutSeconds * 1000.0));
        timer.expires_after(timeout);
        timer.async_wait([self = shared_from_this()](const boost::system::error_code& tec) {
            if (tec || self->state.load() != WebSocketState::Connecting) return;
            self->timedOut = true;
            self->resolver.cancel();
            boost::system::error_code ignored;
            beast::get_lowest_layer(*self->ws).close(ignored);
        });

        resolver.async_resolve(url.host, url.port,
                               [self = shared_from_this(), done](const boost::system::error_code& rec,
                                                                 tcp::resolver::results_type results) {
                                   if (rec || self->aborted || self->timedOut)
                                       return self->Fail(done, self->Describe(rec));
                                   self->OnResolved(results, done);
                               });
    }

    void OnResolved(const tcp::resolver::results_type& results, ConnectHandler done) {
        asio::async_connect(
            beast::get_lowest_layer(*ws), results, [self = shared_from_this(), done](const boost::system::error_code& ec, const tcp::endpoint&) {
                if (ec || self->aborted || self->timedOut) return self->Fail(done, self->Describe(ec));
                self->ws->next_layer().async_handshake(
                    ssl::stream_base::client, [self, done](const boost::system::error_code& hec) {
                        if (hec || self->aborted || self->timedOut)
                            return self->Fail(done, self->DescribeStep("TLS handshake failed: ", hec));
                        self->StartUpgrade(done);
                    });
            });
    }

    void StartUpgrade(ConnectHandler done) {
        websocket::stream_base::timeout t{};
        t.handshake_timeout = std::chrono::milliseconds(static_cast<long long>(options.connectTimeoutSeconds * 1000.0));
        if (options.idleTimeoutSeconds > 0) {
            t.idle_timeout = std::chrono::milliseconds(static_cast<long long>(options.idleTimeoutSeconds * 1000.0));
            t.keep_alive_pings = true;
        } else {
            t.idle_timeout = websocket::stream_base::none();
            t.keep_alive_pings = false;
        }
        ws->set_option(t);
        std::string protocols;
        for (const auto& p : options.subProtocols) {
            if (!protocols.empty()) protocols += ", ";
            protocols += p;
        }
        ws->set_option(websocket::stream_base::decorator([protocols](websocket::request_type& req) {
            req.set(beast::http::field::user_agent, "Tidereach");
            if (!protocols.empty()) req.set(beast::http::field::sec_websocket_protocol, protocols);
        }));
        // The bound is kept below, by aborting: Beast's own limit would answer with a closing handshake.
        ws->read_message_max(0);
        ws->auto_fragment(false);
        std::string hostHeader = (url.host.find(':') != std::string::npos ? "[" + url.host + "]" : url.host) +
                                 ":" + url.port;
        ws->async_handshake(hostHeader, url.target,
                            [self = shared_from_this(), done](const boost::system::error_code& ec) {
                                if (ec || self->aborted || self->timedOut)
                                    return self->Fail(done, self->DescribeStep("WebSocket upgrade failed: ", ec));
                                self->timer.cancel();
                                self->SetState(WebSocketState::Open);
                                done(std::string());
                            });
    }

    void StartReceive(std::span<std::uint8_t> buffer, ReceiveHandler done) {
        if (!ws || aborted || state.load() != WebSocketState::Open) {
            WebSocketReceiveResult r;
            r.error = aborted ? "The connection was aborted" : "The socket is not open";
            return done(r);
        }
        ws->async_read_some(asio::buffer(buffer.data(), buffer.size()),
                            [self = shared_from_this(), done](const boost::system::error_code& ec, std::size_t n) {
                                WebSocketReceiveResult r;
                                r.count = n;
                                if (ec == websocket::error::closed && !self->aborted) {
                                    const auto& reason = self->ws->reason();
                                    r.messageType = WebSocketMessageType::Close;
                                    r.endOfMessage = true;
                                    r.hasCloseStatus = reason.code != websocket::close_code::none;
                                    r.closeStatus = reason.code;
                                    self->SetState(WebSocketState::Closed);
                                } else if (ec) {
                                    r.error = self->Describe(ec);
                                    self->SetState(WebSocketState::Closed);
                                } else {
                                    r.messageType = self->ws->got_text() ? WebSocketMessageType::Text
                                                                         : WebSocketMessageType::Binary;
                                    r.endOfMessage = self->ws->is_message_done();
                                    self->messageBytes += n;
                                    if (self->messageBytes > self->options.maxMessageBytes) {
                                        self->DoAbort();
                                        r.error = "Received message exceeds " +
                                                  std::to_string(self->options.maxMessageBytes) + " bytes";
                                    } else if (r.endOfMessage) {
                                        self->messageBytes = 0;
                                    }
                                }
                                done(r);
                            });
    }

    void QueueSend(PendingSend send) {
        if (aborted || !ws || state.load() != WebSocketState::Open) return;  // dropped with the connection
        sends.push_back(std::move(send));
        if (!writing) WriteNext();
    }

    void WriteNext() {
        if (sends.empty() || aborted) {
            writing = false;
            return;
        }
        writing = true;
        PendingSend& front = sends.front();
        ws->text(front.isText);
        ws->async_write(asio::buffer(front.data), [self = shared_from_this()](const boost::system::error_code& ec,
                                                                             std::size_t) {
            PendingSend sent = std::move(self->sends.front());
            self->sends.pop_front();
            if (ec && !self->aborted && sent.done) sent.done(self->Describe(ec));
            if (!ec && sent.done) sent.done(std::string());
            if (ec) {
                self->sends.clear();
                self->writing = false;
                return;
            }
            self->WriteNext();
        });
    }

    void DoAbort() {
        if (aborted) return;
        aborted = true;
        state = WebSocketState::Aborted;
        timer.cancel();
        resolver.cancel();
        if (ws) {
            boost::system::error_code ignored;
            beast::get_lowest_layer(*ws).close(ignored);
        }
        // the write in flight keeps its buffer until its handler runs
        if (writing && !sends.empty()) sends.erase(sends.begin() + 1, sends.end());
        else sends.clear();
    }
};

std::shared_ptr<WebSocketClient> WebSocketClient::Create(WebSocketOptions options) {
    return std::shared_ptr<WebSocketClient>(new WebSocketClient(std::make_shared<Impl>(std::move(options))));
}

WebSocketClient::WebSocketClient(std::shared_ptr<Impl> i) : impl(std::move(i)) {}

WebSocketClient::~WebSocketClient() { Abort(); }

void WebSocketClient::ConnectAsync(std::string url, ConnectHandler done) {
    WebSocketState expected = WebSocketState::NotStarted;
    if (!impl->state.compare_exchange_strong(expected, WebSocketState::Connecting)) {
        impl->Post([i = impl, done] { done(i->aborted ? "The connection was aborted" : "Already connected"); });
        return;
    }
    impl->Post([i = impl, url = std::move(url), done = std::move(done)]() mutable {
        i->StartConnect(std::move(url), std::move(done));
    });
}

void WebSocketClient::ReceiveAsync(std::span<std::uint8_t> buffer, ReceiveHandler done) {
    // the receive loop asks again from its own completion, already on the I/O thread: no extra hop then
    asio::dispatch(IoThread::Context(),
                   [i = impl, buffer, done = std::move(done)]() mutable { i->StartReceive(buffer, std::move(done)); });
}

void WebSocketClient::SendAsync(std::vector<std::uint8_t> data, bool isText, SendHandler done) {
    impl->Post([i = impl, send = PendingSend{std::move(data), isText, std::move(done)}]() mutable {
        i->QueueSend(std::move(send));
    });
}

void WebSocketClient::Abort() {
    WebSocketState s = impl->state.load();
    if (s == WebSocketState::Aborted) return;
    if (s != WebSocketState::Closed) impl->state = WebSocketState::Aborted;
    impl->Post([i = impl] { i->DoAbort(); });
}

WebSocketState WebSocketClient::State() const { return impl->state.load(); }

}  // namespace platform
