#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "network/socket/SocketEvent.h"

namespace platform {
class WebSocketClient;
}

namespace network {

class GameSocketQueues;

// Owns the one WebSocket connection to the game server. The receive loop runs on the platform's I/O thread and
// hands the open, close and error notices and every whole binary message to the main thread through two
// lock-free queues, drained once per frame in Update: every notice first, then the messages in arrival order.
class GameSocket : public engine::Component {
public:
    static constexpr std::size_t kReceiveBufferBytes = 4u * 1024u * 1024u;

    GameSocket();
    ~GameSocket() override;

    std::string Url;
    std::string ProtocolsCsv;
    SocketEvent<> OnOpen;
    SocketEvent<const std::vector<std::uint8_t>&> OnBinary;
    SocketEvent<const std::string&> OnErrorMsg;
    SocketEvent<int> OnClosed;
    std::string instanceName;

    // Extra CA file, time-outs and message bound of the next connections (the session sets them). Silence
    // for idleTimeoutSeconds on an open connection, keep-alive ping unanswered, fails its receive (error, 1006).
    std::string caFile;
    double connectTimeoutSeconds = 15.0;
    double idleTimeoutSeconds = 20.0;
    std::size_t maxMessageBytes = 64u * 1024u * 1024u;

    void Awake() override;
    void Update() override;  // the per-frame drain

    void Connect();
    // -1 none, 0 connecting, 1 open, 2 closing, 3 closed.
    int ReadyState() const;
    void SendText(const std::string& text);
    void SendBinary(const std::vector<std::uint8_t>& data);
    void Close(int code = 1000, const std::string& reason = {});
    void ClearOnBinary();
    void ClearAllQueues();

    // The drain, callable without a scene (tests, benchmarks).
    void Drain();

    struct Notice;
    struct Loop;

private:
    void RunReceiveLoop(std::shared_ptr<Loop> loop);
    void SendPayload(std::vector<std::uint8_t> payload, bool isText);
    void RaiseOpen();
    void RaiseAbnormalClose();

    std::shared_ptr<GameSocketQueues> queues;  // mainThreadActions and IncomingData; shared with the loops
    std::shared_ptr<platform::WebSocketClient> socket;
    std::shared_ptr<std::atomic<bool>> cancellation;
    std::uint64_t generation = 0;        // of the current connection
    std::uint64_t openedGeneration = 0;  // newest connection whose open notice was raised
};

}  // namespace network
