#include "network/socket/GameSocket.h"

#include <algorithm>
#include <limits>
#include <random>

#include <boost/lockfree/queue.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "network/ServerEndpoints.h"
#include "platform/WebSocketClient.h"

namespace network {

struct GameSocket::Notice {
    // open notice, abnormal-close notice (1006), CloseNotice (code), ReceiveErrorNotice and SendErrorNotice
    // (message); and the log line of a dropped text message, which must be written on the main thread
    enum class Kind { Open, AbnormalClose, CloseNotice, ReceiveErrorNotice, SendErrorNotice, TextDropped } kind;
    std::uint64_t generation = 0;
    int code = 0;
    std::string message;
};

namespace {

struct Message {
    std::uint64_t generation;
    std::vector<std::uint8_t> bytes;
};

using platform::WebSocketState;

int ToReadyState(WebSocketState s) {
    switch (s) {
        case WebSocketState::Connecting: return 0;
        case WebSocketState::Open: return 1;
        case WebSocketState::CloseSent:
        case WebSocketState::CloseReceived: return 2;
        case WebSocketState::Closed: return 3;
        default: return -1;
    }
}

std::string NewInstanceName() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string name = "WS_";
    for (int i = 0; i < 32; ++i) name += "0123456789abcdef"[nibble(device)];
    return name;
}

}  // namespace

// The two queues that cross from the I/O thread to the main thread. Node-based and lock-free; they hold
// owning pointers because the queue needs trivially copyable elements.
class GameSocketQueues {
public:
    boost::lockfree::queue<GameSocket::Notice*> mainThreadActions{64};
    boost::lockfree::queue<Message*> IncomingData{256};

    ~GameSocketQueues() {
        ClearNotices();
        ClearMessages();
    }
    void Push(GameSocket::Notice::Kind kind, std::uint64_t generation, int code = 0, std::string message = {}) {
        mainThreadActions.push(new GameSocket::Notice{kind, generation, code, std::move(message)});
    }
    void ClearNotices() {
        GameSocket::Notice* n;
        while (mainThreadActions.pop(n)) delete n;
    }
    void ClearMessages() {
        Message* m;
        while (IncomingData.pop(m)) delete m;
    }
};

// One run of the receive loop; lives as long as a continuation of it is pending.
struct GameSocket::Loop {
    std::shared_ptr<platform::WebSocketClient> socket;
    std::shared_ptr<GameSocketQueues> queues;
    std::shared_ptr<std::atomic<bool>> cancellation;
    std::uint64_t generation = 0;
    std::vector<std::uint8_t> receiveBuffer;
    std::vector<std::uint8_t> assembling;
    std::size_t textBytes = 0;  // of the text message being received
    bool textReported = false;

    void Fail(const std::string& error) {
        queues->Push(Notice::Kind::ReceiveErrorNotice, generation, 0, error);
        queues->Push(Notice::Kind::AbnormalClose, generation);
    }

    // Before a message a cancelled or closed socket ends the loop quietly; between the fragments of one message
    // the loop always asks again, so a Close there fails the receive (error, then 1006).
    static void ReceiveNext(std::shared_ptr<Loop> self, bool withinMessage = false) {
        if (!withinMessage && (self->cancellation->load() || self->socket->State() != WebSocketState::Open))
            return;  // quiet end
        Loop& loop = *self;
        loop.socket->ReceiveAsync(
            loop.receiveBuffer,
            [self = std::move(self)](const platform::WebSocketReceiveResult& r) { self->OnReceived(self, r); });
    }

    void OnReceived(const std::shared_ptr<Loop>& self, const platform::WebSocketReceiveResult& r) {
        if (!r.error.empty()) return Fail(r.error);
        if (r.messageType == platform::WebSocketMessageType::Close) {
            queues->Push(Notice::Kind::CloseNotice, generation, r.hasCloseStatus ? r.closeStatus : 1005);
            return;
        }
        if (r.messageType == platform::WebSocketMessageType::Binary) {
            if (r.endOfMessage && assembling.empty()) {
                // the common single-fragment message: one copy straight out of the receive buffer
                queues->IncomingData.push(new Message{
                    generation, {receiveBuffer.begin(), receiveBuffer.begin() + static_cast<std::ptrdiff_t>(r.count)}});
                return ReceiveNext(self);
            }
            assembling.insert(assembling.end(), receiveBuffer.begin(),
                              receiveBuffer.begin() + static_cast<std::ptrdiff_t>(r.count));
        } else if (r.messageType == platform::WebSocketMessageType::Text) {
            textBytes += r.count;
        }
        if (!r.endOfMessage) return ReceiveNext(self, true);
        if (r.messageType == platform::WebSocketMessageType::Binary) {
            // hand the buffer over (its size is the message's) and start the next one sized like it
            std::size_t size = assembling.size();
            queues->IncomingData.push(new Message{generation, std::move(assembling)});
            assembling = {};
            assembling.reserve(std::min(size, kReceiveBufferBytes));
        } else if (r.messageType == platform::WebSocketMessageType::Text) {
            // the server's text is not for the client; the first of a connection is noted, the rest go quietly
            const auto bytes = static_cast<int>(std::min<std::size_t>(textBytes, std::numeric_limits<int>::max()));
            if (!textReported) queues->Push(Notice::Kind::TextDropped, generation, bytes);
            textReported = true;
            textBytes = 0;
        }
        assembling.clear();
        ReceiveNext(self);
    }
};

GameSocket::GameSocket()
    : Url(ServerEndpoints::Current().WebSocketBase()), queues(std::make_shared<GameSocketQueues>()) {}

GameSocket::~GameSocket() {
    if (cancellation) cancellation->store(true);
    if (socket) socket->Abort();
}

void GameSocket::Awake() {
    instanceName = Object().Name();
    if (instanceName.empty()) {
        instanceName = NewInstanceName();
        Object().SetName(instanceName);
    }
}

void GameSocket::Update() { Drain(); }

void GameSocket::Connect() {
    if (cancellation) cancellation->store(true);
    cancellation = std::make_shared<std::atomic<bool>>(false);
    auto loop = std::make_shared<Loop>();
    loop->queues = queues;
    loop->cancellation = cancellation;
    loop->generation = ++generation;
    RunReceiveLoop(std::move(loop));
}

void GameSocket::RunReceiveLoop(std::shared_ptr<Loop> loop) {
    // Steps up to the connect run here, on the caller's thread, so ReadyState reads "connecting" at once.
    if (socket) socket->Abort();
    platform::WebSocketOptions options;
    std::size_t start = 0;
    while (start <= ProtocolsCsv.size()) {
        std::size_t end = ProtocolsCsv.find(',', start);
        if (end == std::string::npos) end = ProtocolsCsv.size();
        std::string item = ProtocolsCsv.substr(start, end - start);
        std::size_t first = item.find_first_not_of(" \t\r\n");
        std::size_t last = item.find_last_not_of(" \t\r\n");
        if (first != std::string::npos) options.subProtocols.push_back(item.substr(first, last - first + 1));
        start = end + 1;
    }
    options.caFile = caFile;
    options.connectTimeoutSeconds = connectTimeoutSeconds;
    options.idleTimeoutSeconds = idleTimeoutSeconds;
    options.maxMessageBytes = maxMessageBytes;
    socket = platform::WebSocketClient::Create(std::move(options));
    loop->socket = socket;
    socket->ConnectAsync(Url, [loop](const std::string& error) {
        if (!error.empty()) return loop->Fail(error);
        // The first receive is pending before the main thread can see the open notice, so a Close right after
        // the open always fails that receive (error, then 1006). Its result cannot overtake the notice: it
        // completes on this thread, after this handler.
        loop->receiveBuffer.resize(kReceiveBufferBytes);
        auto queues = loop->queues;
        auto generation = loop->generation;
        Loop::ReceiveNext(std::move(loop));
        queues->Push(Notice::Kind::Open, generation);
    });
}

int GameSocket::ReadyState() const { return socket ? ToReadyState(socket->State()) : -1; }

void GameSocket::SendText(const std::string& text) { SendPayload({text.begin(), text.end()}, true); }

void GameSocket::SendBinary(const std::vector<std::uint8_t>& data) { SendPayload(data, false); }

void GameSocket::SendPayload(std::vector<std::uint8_t> payload, bool isText) {
    if (!socket || socket->State() != WebSocketState::Open) return;
    socket->SendAsync(std::move(payload), isText, [q = queues, g = generation](const std::string& error) {
        if (!error.empty()) q->Push(Notice::Kind::SendErrorNotice, g, 0, error);
    });
}

void GameSocket::Close(int, const std::string&) {
    if (cancellation) cancellation->store(true);
    cancellation.reset();
    if (socket) socket->Abort();
    socket.reset();
}

void GameSocket::ClearOnBinary() {
    OnBinary.Clear();
    queues->ClearMessages();
}

void GameSocket::ClearAllQueues() {
    queues->ClearNotices();
    queues->ClearMessages();
}

void GameSocket::RaiseOpen() { OnOpen.Raise(); }

void GameSocket::RaiseAbnormalClose() { OnClosed.Raise(1006); }

void GameSocket::Drain() {
    Notice* raw = nullptr;
    while (queues->mainThreadActions.pop(raw)) {
        std::unique_ptr<Notice> notice(raw);
        // A superseded connection must not disturb the one that replaced it once that one is open.
        if (notice->kind == Notice::Kind::Open ? notice->generation != generation
                                               : notice->generation < openedGeneration)
            continue;
        try {
            switch (notice->kind) {
                case Notice::Kind::Open:
                    openedGeneration = notice->generation;
                    RaiseOpen();
                    break;
                case Notice::Kind::AbnormalClose: RaiseAbnormalClose(); break;
                case Notice::Kind::CloseNotice: OnClosed.Raise(notice->code); break;
                case Notice::Kind::ReceiveErrorNotice:
                case Notice::Kind::SendErrorNotice: OnErrorMsg.Raise(notice->message); break;
                case Notice::Kind::TextDropped:
                    engine::Log::Warning("[WS] A text message from the server (" + std::to_string(notice->code) +
                                         " bytes) was dropped; later ones on this connection are dropped quietly");
                    break;
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("GameSocket notice handler failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("GameSocket notice handler failed");
        }
    }
    Message* rawMessage = nullptr;
    while (queues->IncomingData.pop(rawMessage)) {
        std::unique_ptr<Message> message(rawMessage);
        if (message->generation < openedGeneration || !OnBinary.HasHandlers()) continue;
        try {
            OnBinary.Raise(message->bytes);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("GameSocket message handler failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("GameSocket message handler failed");
        }
    }
}

}  // namespace network
