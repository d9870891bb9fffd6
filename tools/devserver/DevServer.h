#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

enum class HandshakeMode {
    Accept,
    Refuse,  // answers the upgrade with 403
    Stall,   // takes the TCP connection and never answers
};

// How the API answers one path.
struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    bool stall = false;  // read the request, never answer
    bool fail = false;   // read the request, drop the connection
    // When set: send the status, the headers (with the whole body's length) and this many bytes of the body,
    // then go silent with the connection open.
    std::optional<std::size_t> stallAfterBytes = std::nullopt;
    double delaySeconds = 0;  // answer this long after the request came in

    static HttpReply Stalled() {
        HttpReply r;
        r.stall = true;
        return r;
    }
    static HttpReply StalledAfter(std::string body, std::size_t bytes) {
        HttpReply r;
        r.body = std::move(body);
        r.contentType = "application/octet-stream";
        r.stallAfterBytes = bytes;
        return r;
    }
    static HttpReply Failed() {
        HttpReply r;
        r.fail = true;
        return r;
    }
};

struct DevServerOptions {
    std::string host = "127.0.0.1";
    int wsPort = 0;   // 0: a free port
    int apiPort = 0;  // 0: a free port
    std::vector<std::string> certificateHosts;  // empty: host and "localhost"
    std::string caOut;       // where to write the CA certificate; empty: a file in the temp folder
    std::string recordPath;  // append one JSON line per connection, request and command (token masked)
    std::string fixturesDir;  // empty: the repository's tools/devserver/fixtures
};

// The local game server: a secure WebSocket and an HTTPS JSON API on loopback, with a CA and a server
// certificate made at start. Runs on its own thread; every control call below may come from any thread and
// returns once the action is done (or failed).
class DevServer {
public:
    explicit DevServer(DevServerOptions options = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    void Start();  // throws on failure (ports, certificates)
    void Stop();

    int WsPort() const;
    int ApiPort() const;
    const std::string& Host() const;
    const std::string& CaPem() const;
    const std::string& CaFile() const;
    const std::string& FixturesDir() const;
    std::string WsUrl(const std::string& pathAndQuery = "/") const;
    std::string ApiUrl(const std::string& path) const;

    // WebSocket control. `connection` counts accepted (open) connections from 0; -1 is the newest.
    std::size_t ConnectionCount() const;
    bool WaitForConnections(std::size_t count, double seconds) const;
    bool SendBinary(std::vector<std::uint8_t> data, int fragments = 1, int connection = -1);
    bool SendText(std::string text, int connection = -1);
    bool CloseWithStatus(int code, int connection = -1);
    bool CloseWithoutStatus(int connection = -1);
    bool Drop(int connection = -1);
    // Queues count copies of one binary message and returns at once (load for benchmarks).
    bool SendBinaryBurst(std::vector<std::uint8_t> data, std::size_t count, int connection = -1);
    // Sends to every connection open at the call; returns at once (the scripted world, also from the server
    // thread).
    void Broadcast(std::vector<std::uint8_t> data);
    // Closes every open connection with a status; returns at once (the scripted world's map change).
    void CloseAllWithStatus(int code);
    void SetHandshakeMode(HandshakeMode mode);

    // API control: a reply for a path (without query), replacing the fixture.
    void SetReply(const std::string& path, HttpReply reply);
    // Whatever answers a path (reply, world or fixture) answers that many seconds late; 0 ends it.
    void SetDelay(const std::string& path, double seconds);
    // Both of the above, for every path.
    void ClearReplies();

    // What the client sent, one record each, oldest first:
    //   {"kind":"connection","target","path","query":{...},"headers":{...}}
    //   {"kind":"request","method","path","query","headers","body","form":{...}}
    //   {"kind":"command","name","args"} (or {"kind":"text","text"} when not a command)
    std::vector<nlohmann::json> Records(const std::string& kind = {}) const;
    bool WaitForRecords(const std::string& kind, std::size_t count, double seconds) const;
    void ClearRecords();

    // Runs on the server thread for every newly opened connection (the scripted world greets it). Set before
    // Start; the handler must not call the waiting controls above (it would wait for its own thread).
    void OnConnectionOpened(std::function<void(int connection)> handler);
    // Runs on the server thread for every command, after it is recorded (the scripted world plays it).
    void OnCommand(std::function<void(int connection, const nlohmann::json& command)> handler);
    // Answers an API request, given its record, before the fixtures do (a SetReply of the path still wins);
    // none leaves the request to the fixture. Runs on the server thread.
    void OnRequest(std::function<std::optional<HttpReply>(const nlohmann::json& request)> handler);
    // Runs fn on the server thread every period seconds until Stop.
    void Every(double seconds, std::function<void()> fn);
    // Runs fn on the server thread and waits for it; false when the server is not running (or fn is called
    // from the server thread itself, or took longer than 10 s).
    bool RunOnServerThread(std::function<void()> fn);

    // Value of a query key or header as recorded in files: empty stays empty, anything else is "***".
    static std::string Mask(const std::string& value);

    struct Impl;

private:
    std::shared_ptr<Impl> impl;
};

}  // namespace devserver
