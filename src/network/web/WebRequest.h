#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Routine.h"
#include "network/records/RecordJson.h"
#include "network/records/WebRequestResponse.h"
#include "platform/HttpClient.h"
#include "platform/PendingRequest.h"

namespace platform {
class CredentialStore;
}

namespace network {

// Where API requests go and how long they may take. The app sets it at start; tests point it at the local
// server. Empty or null members fall back to the server endpoints and the shared HTTP client.
struct WebRequestOptions {
    std::string apiBase;                               // "https://host:port"; empty: ServerEndpoints::Current()
    std::optional<double> timeoutSeconds;              // empty: ServerEndpoints::Current().timeoutSeconds (15)
    platform::HttpClient* client = nullptr;            // null: HttpClient::Current()
    platform::CredentialStore* credentials = nullptr;  // the token is read from "token"; null: no token
};

// Requests to the game server's JSON API as timed routines: the caller starts the returned routine on one of
// its components, and the callbacks run on the main thread once the reply is in. Stopping the component's
// routines while a request runs abandons it; no callback is called then.
class WebRequest {
public:
    template <class T>
    using Success = std::function<void(T message, std::string tag)>;
    using Failure = std::function<void(std::string message)>;
    // Named text fields, sent as application/x-www-form-urlencoded in this order.
    using Form = platform::HttpFields;

    template <class T>
    static engine::Routine Get(std::string path, Success<T> onSuccess, Failure onError = nullptr);
    template <class T>
    static engine::Routine Post(std::string path, Form form, Success<T> onSuccess, Failure onError = nullptr);

    // A failure (ok false) goes to onError with the error envelope's message, or the transport's text when the
    // body is empty. Without onError a failure is read like a success: onSuccess gets what the body parses
    // to. A body that cannot be read as the envelope is logged and calls nothing. Returns false then.
    template <class T>
    static bool DispatchResponse(bool ok, const std::string& body, const std::string& error,
                                 const Success<T>& onSuccess, const Failure& onError, std::string_view what = {});

    // Percent-encodes one query value built from settings or user input ("/skills?category=" + it).
    static std::string EncodeQueryValue(std::string_view value);

    static WebRequestOptions& CurrentOptions();

private:
    // One request in flight: abandoned if the routine holding it ends before the reply.
    class Pending {
    public:
        Pending(std::string path, const Form* form);
        bool Done() const { return request.Done(); }
        bool Ok() const { return request.Ok(); }
        const std::string& Body() const { return request.Text(); }
        std::string Error() const { return request.Error(); }
        int Status() const { return request.Status(); }  // 0 without a reply
        const std::string& What() const { return what; }

    private:
        static platform::HttpRequest Build(const std::string& path, const Form* form);
        std::string what;  // "GET /path" for the log
        platform::PendingRequest request;
    };

    template <class T>
    static engine::Routine Run(std::string path, std::optional<Form> form, Success<T> onSuccess, Failure onError);

    static void LogUnreadable(std::string_view what, std::string_view why);
};

template <class T>
engine::Routine WebRequest::Get(std::string path, Success<T> onSuccess, Failure onError) {
    return Run<T>(std::move(path), std::nullopt, std::move(onSuccess), std::move(onError));
}

template <class T>
engine::Routine WebRequest::Post(std::string path, Form form, Success<T> onSuccess, Failure onError) {
    return Run<T>(std::move(path), std::move(form), std::move(onSuccess), std::move(onError));
}

template <class T>
engine::Routine WebRequest::Run(std::string path, std::optional<Form> form, Success<T> onSuccess, Failure onError) {
    Pending request(std::move(path), form ? &*form : nullptr);
    // never within the call that started the request, even when a loopback reply is in at once: a caller's code
    // after StartRoutine runs before its callbacks
    do {
        co_await engine::NextFrame{};
    } while (!request.Done());
    DispatchResponse<T>(request.Ok(), request.Body(), request.Error(), onSuccess, onError,
                        request.What() + " (status " + std::to_string(request.Status()) + ")");
}

template <class T>
bool WebRequest::DispatchResponse(bool ok, const std::string& body, const std::string& error,
                                  const Success<T>& onSuccess, const Failure& onError, std::string_view what) {
    std::string why;
    if (onError && !ok) {
        if (body.empty()) {
            onError(error);
            return true;
        }
        WebRequestResponse<std::string> reply;
        if (!ParseEnvelope(body, reply, why)) {
            LogUnreadable(what, why);
            return false;
        }
        onError(std::move(reply.message));
        return true;
    }
    if (!onSuccess) return true;
    WebRequestResponse<T> reply;
    if (!ParseEnvelope(body, reply, why)) {
        LogUnreadable(what, why);
        return false;
    }
    onSuccess(std::move(reply.message), std::move(reply.tag));
    return true;
}

}  // namespace network
