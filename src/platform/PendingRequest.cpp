#include "platform/PendingRequest.h"

namespace platform {

PendingRequest::PendingRequest(HttpRequest request, HttpClient* c) : client(c ? c : &HttpClient::Current()) {
    transfer = client->Send(std::move(request));
}

PendingRequest::~PendingRequest() {
    if (!transfer->IsDone()) transfer->Abandon();
}

HttpRequest PendingRequest::PlainGet(std::string url, double timeoutSeconds) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

bool PendingRequest::Done() const {
    if (!transfer->IsDone()) client->Poll();
    return transfer->IsDone();
}

bool PendingRequest::Ok() const {
    return transfer->HasReply() && transfer->Status() >= 200 && transfer->Status() < 300;
}

std::string PendingRequest::Error() const {
    if (!transfer->Error().empty()) return transfer->Error();
    if (transfer->IsDone() && !Ok()) return "HTTP " + std::to_string(transfer->Status());
    return {};
}

}  // namespace platform
