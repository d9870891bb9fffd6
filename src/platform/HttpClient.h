#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class HttpClient;

using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpFields headers;     // sent as "name: value"; an empty value is sent as an empty header, not dropped
    HttpFields form;        // Post: sent as application/x-www-form-urlencoded, names and values encoded
    std::string downloadPath;  // when set, the body is streamed to this file instead of Body()
    double timeoutSeconds = 15.0;  // whole transfer; 0 for none
    // Ends the transfer as timed out when no byte of the body arrives for this long (from the start, too);
    // 0 for never. A long download has no whole-transfer limit but must not hang on a silent peer.
    double stallSeconds = 0;
};

// One request in flight. Read it on the main thread after HttpClient::Poll.
class HttpTransfer {
public:
    bool IsDone() const { return done; }
    // Transport succeeded (a reply arrived), whatever its status.
    bool HasReply() const { return done && error.empty(); }
    long Status() const { return status; }            // 0 when no reply arrived
    const std::string& Body() const { return body; }  // also kept for error statuses
    const std::string& Error() const { return error; }  // transport failure text, empty otherwise
    bool TimedOut() const { return timedOut; }
    bool Abandoned() const { return abandoned; }
    std::int64_t BytesReceived() const { return bytesReceived; }
    std::int64_t BytesTotal() const { return bytesTotal; }  // -1 when the server gave no length
    // 0..1 of a download with a known length, else 0 until done and 1 after.
    double Progress() const;

    // Stops the transfer; it ends at once as done with the error "abandoned" and nothing more arrives.
    void Abandon();

private:
    friend class HttpClient;
    struct Native;
    bool done = false;
    bool timedOut = false;
    bool abandoned = false;
    long status = 0;
    std::string body;
    std::string error;
    std::int64_t bytesReceived = 0;
    std::int64_t bytesTotal = -1;
    std::shared_ptr<Native> native;
    HttpClient* owner = nullptr;
};

struct HttpClientOptions {
    std::string caFile;  // extra trusted CA (PEM) on top of the system store
    std::string userAgent = "Tidereach";
};

// HTTP(S) client on a curl multi handle, driven from the main thread: Poll once per frame does all the work
// without blocking. TLS always verifies the chain and the host name.
class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpTransfer> Send(HttpRequest request);
    // Advances every transfer; completions are visible on the transfers afterwards.
    void Poll();
    std::size_t ActiveCount() const;

    // The client the game uses; the app polls it once per frame.
    static HttpClient& Current();
    // Options of the shared client (the app sets them from the command line); transfers started afterwards
    // use them.
    static void ConfigureCurrent(HttpClientOptions options);

    // "a=1&b=x%20y" from fields.
    static std::string EncodeForm(const HttpFields& fields);
    static std::string EscapeComponent(const std::string& text);

private:
    friend class HttpTransfer;
    void Remove(HttpTransfer& transfer);
    void EndStalled();
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace platform
