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

WebRequest::Pending::Pending(std::string path, const Form* form)
    : what((form ? "POST " : "GET ") + path), request(Build(path, form), CurrentOptions().client) {}

platform::HttpRequest WebRequest::Pending::Build(const std::string& path, const Form* form) {
    const auto& options = CurrentOptions();
    const auto& endpoints = ServerEndpoints::Current();
    platform::HttpRequest request;
    request.url = (options.apiBase.empty() ? endpoints.ApiBase() : options.apiBase) + path;
    request.method = form ? platform::HttpMethod::Post : platform::HttpMethod::Get;
    if (form) request.form = *form;
    request.timeoutSeconds = options.timeoutSeconds.value_or(endpoints.timeoutSeconds);
    std::string token = options.credentials ? options.credentials->GetString("token") : std::string();
    if (!token.empty()) request.headers.emplace_back("X-API-KEY", std::move(token));
    return request;
}

}  // namespace network
