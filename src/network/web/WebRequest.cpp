#include "network/web/WebRequest.h"

#include "engine/Log.h"
#include "network/ServerEndpoints.h"
#include "platform/CredentialStore.h"

namespace network {

WebRequestOptions& WebRequest::CurrentOptions() {
    static WebRequestOptions options;
    return options;
}

std::string WebRequest::EncodeQueryValue(std::string_view value) {
    return platform::HttpClient::EscapeComponent(std::string(value));
}

void WebRequest::LogUnreadable(std::string_view what, std::string_view why) {
    // the reason names the offending value's path or the byte where parsing stopped, never the reply's text:
    // a reply may carry a token or an address
    engine::Log::Error("[WebRequest] " + std::string(what) + ": unreadable reply: " + std::string(why));
}

WebRequest::Pending::Pending(std::string path, const Form* form) {
    const auto& options = CurrentOptions();
    const auto& endpoints = ServerEndpoints::Current();
    client = options.client ? options.client : &platform::HttpClient::Current();
    what = (form ? "POST " : "GET ") + path;

    platform::HttpRequest request;
    request.url = (options.apiBase.empty() ? endpoints.ApiBase() : options.apiBase) + path;
    request.method = form ? platform::HttpMethod::Post : platform::HttpMethod::Get;
    if (form) request.form = *form;
    request.timeoutSeconds = options.timeoutSeconds.value_or(endpoints.timeoutSeconds);
    std::string token = options.credentials ? options.credentials->GetString("token") : std::string();
    if (!token.empty()) request.headers.emplace_back("X-API-KEY", std::move(token));
    transfer = client->Send(std::move(request));
}

WebRequest::Pending::~Pending() {
    if (transfer && !transfer->IsDone()) transfer->Abandon();
}

bool WebRequest::Pending::Done() const {
    if (!transfer->IsDone()) client->Poll();
    return transfer->IsDone();
}

bool WebRequest::Pending::Ok() const {
    return transfer->HasReply() && transfer->Status() >= 200 && transfer->Status() < 300;
}

const std::string& WebRequest::Pending::Body() const { return transfer->Body(); }

int WebRequest::Pending::Status() const { return transfer->HasReply() ? transfer->Status() : 0; }

std::string WebRequest::Pending::Error() const {
    if (!transfer->Error().empty()) return transfer->Error();
    if (!Ok()) return "HTTP " + std::to_string(transfer->Status());
    return {};
}

}  // namespace network
