#pragma once
#include <memory>
#include <string>

#include "platform/HttpClient.h"

namespace platform {

// One HTTP request in flight for a timed routine: sent when made, through the shared client unless another
// is given; Done() advances the client and tells whether it has ended. A request still running when the object
// goes is abandoned, so stopping the routine that holds it ends the transfer.
//   PendingRequest version(PendingRequest::PlainGet(url, 20));
//   while (!version.Done()) co_await engine::NextFrame{};
class PendingRequest {
public:
    explicit PendingRequest(HttpRequest request, HttpClient* client = nullptr);
    ~PendingRequest();
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

    // A GET of the address with no headers and its own time-out (0: none), its reply read as text.
    static HttpRequest PlainGet(std::string url, double timeoutSeconds);

    bool Done() const;
    // A reply with a 2xx status arrived.
    bool Ok() const;
    // The reply body (also for other statuses); empty after a transport failure.
    const std::string& Text() const { return transfer->Body(); }
    // The transport's failure text, or "HTTP " and the status for a reply that is not 2xx; empty when Ok.
    std::string Error() const;
    // The reply's status; 0 when no reply arrived.
    int Status() const { return transfer->HasReply() ? static_cast<int>(transfer->Status()) : 0; }
    // 0..1 of a download with a known length.
    double Progress() const { return transfer->Progress(); }
    const HttpTransfer& Transfer() const { return *transfer; }

private:
    std::shared_ptr<HttpTransfer> transfer;
    HttpClient* client;
};

}  // namespace platform
