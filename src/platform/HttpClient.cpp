#include "platform/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace platform {

namespace {

// A reply body kept in memory is bounded: server text is untrusted.
constexpr std::int64_t kMaxBodyBytes = 64ll * 1024 * 1024;

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

void EnsureCurl() { static CurlGlobal global; }

HttpClientOptions& SharedOptions() {
    static HttpClientOptions options;
    return options;
}

}  // namespace

// Nested in HttpTransfer, so the curl callbacks may fill its fields.
struct HttpTransfer::Native {
    HttpTransfer* transfer = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::FILE* file = nullptr;
    std::string downloadPath;
    std::string caFile;
    std::string postBody;
    double stallSeconds = 0;
    std::chrono::steady_clock::time_point lastData = std::chrono::steady_clock::now();
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Native() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
        CloseFile(false);
    }

    void CloseFile(bool keep) {
        if (!file) return;
        std::fclose(file);
        file = nullptr;
        if (!keep) {
            std::error_code ec;
            std::filesystem::remove(downloadPath, ec);
        }
    }

    static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
        auto* n = static_cast<Native*>(user);
        HttpTransfer& t = *n->transfer;
        size_t bytes = size * count;
        if (n->file) {
            if (std::fwrite(data, 1, bytes, n->file) != bytes) return 0;
        } else {
            if (static_cast<std::int64_t>(t.body.size() + bytes) > kMaxBodyBytes) {
                n->overflow = true;
                return 0;
            }
            t.body.append(data, bytes);
        }
        t.bytesReceived += static_cast<std::int64_t>(bytes);
        if (bytes > 0) n->lastData = std::chrono::steady_clock::now();
        return bytes;
    }

    static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t, curl_off_t, curl_off_t) {
        auto* n = static_cast<Native*>(user);
        if (dlTotal > 0) n->transfer->bytesTotal = dlTotal;
        return 0;
    }

    // Adds the extra CA to the system store curl already loaded.
    static CURLcode OnSslContext(CURL*, void* sslContext, void* user) {
        auto* n = static_cast<Native*>(user);
        X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
        if (X509_STORE_load_file(store, n->caFile.c_str()) != 1) return CURLE_SSL_CACERT_BADFILE;
        return CURLE_OK;
    }
};

struct HttpClient::Impl {
    HttpClientOptions options;
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<HttpTransfer>> active;
};

double HttpTransfer::Progress() const {
    if (bytesTotal > 0) return std::min(1.0, static_cast<double>(bytesReceived) / static_cast<double>(bytesTotal));
    return done ? 1.0 : 0.0;
}

void HttpTransfer::Abandon() {
    if (done) return;
    if (owner) owner->Remove(*this);
    if (native) native->CloseFile(false);
    native.reset();
    done = true;
    abandoned = true;
    error = "abandoned";
    status = 0;
}

HttpClient::HttpClient(HttpClientOptions options) : impl(std::make_unique<Impl>()) {
    EnsureCurl();
    impl->options = std::move(options);
    impl->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& t : impl->active) {
        if (t->native && t->native->easy) curl_multi_remove_handle(impl->multi, t->native->easy);
        t->owner = nullptr;
        if (!t->done) {
            t->done = true;
            t->error = "abandoned";
            t->abandoned = true;
        }
        if (t->native) t->native->CloseFile(false);
        t->native.reset();
    }
    curl_multi_cleanup(impl->multi);
}

std::string HttpClient::EscapeComponent(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string HttpClient::EncodeForm(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += EscapeComponent(name);
        out += '=';
        out += EscapeComponent(value);
    }
    return out;
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>();
    auto native = std::make_shared<HttpTransfer::Native>();
    native->transfer = transfer.get();
    transfer->native = native;
    auto finishNow = [&](std::string error) {
        transfer->done = true;
        transfer->error = std::move(error);
        transfer->native.reset();
        return transfer;
    };
    for (unsigned char c : request.url)
        if (c <= 0x20 || c == 0x7f) return finishNow("Malformed address");

    CURL* easy = curl_easy_init();
    if (!easy) return finishNow("Cannot create a transfer");
    native->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, native->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, impl->options.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Native::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, native.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::Native::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, native.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    native->stallSeconds = std::max(0.0, request.stallSeconds);
    if (request.timeoutSeconds > 0) {
        long ms = static_cast<long>(request.timeoutSeconds * 1000.0);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
    }
    if (!impl->options.caFile.empty()) {
        native->caFile = impl->options.caFile;
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &HttpTransfer::Native::OnSslContext);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, native.get());
        curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    }
    for (const auto& [name, value] : request.headers) {
        bool bad = name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
                   value.find_first_of("\r\n") != std::string::npos;
        if (bad) return finishNow("Bad request header");
        // "Name;" is curl's way of sending a header with an empty value
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        native->headers = curl_slist_append(native->headers, line.c_str());
    }
    if (request.method == HttpMethod::Post) {
        native->postBody = EncodeForm(request.form);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, native->postBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(native->postBody.size()));
        native->headers =
            curl_slist_append(native->headers, "Content-Type: application/x-www-form-urlencoded");
    }
    if (native->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, native->headers);
    if (!request.downloadPath.empty()) {
        native->downloadPath = request.downloadPath;
        native->file = std::fopen(request.downloadPath.c_str(), "wb");
        if (!native->file) return finishNow("Cannot write " + request.downloadPath);
    }
    if (curl_multi_add_handle(impl->multi, easy) != CURLM_OK) return finishNow("Cannot start the transfer");
    transfer->owner = this;
    impl->active.push_back(transfer);
    return transfer;
}

void HttpClient::Poll() {
    if (impl->active.empty()) return;
    int running = 0;
    curl_multi_perform(impl->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpTransfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t || !t->native) continue;
        CURLcode result = msg->data.result;
        auto& n = *t->native;
        if (result == CURLE_OK) {
            curl_easy_getinfo(n.easy, CURLINFO_RESPONSE_CODE, &t->status);
        } else {
            t->status = 0;
            t->body.clear();
            t->timedOut = result == CURLE_OPERATION_TIMEDOUT;
            if (n.overflow) t->error = "Reply too large";
            else if (n.errorBuffer[0]) t->error = n.errorBuffer;
            else t->error = curl_easy_strerror(result);
        }
        n.CloseFile(result == CURLE_OK);
        t->done = true;
        Remove(*t);
    }
    EndStalled();
}

// Transfers that have waited longer than their stall limit for a byte end like a timed-out one.
void HttpClient::EndStalled() {
    const auto now = std::chrono::steady_clock::now();
    auto active = impl->active;
    for (auto& t : active) {
        if (!t->native || t->native->stallSeconds <= 0) continue;
        auto& n = *t->native;
        if (std::chrono::duration<double>(now - n.lastData).count() <= n.stallSeconds) continue;
        char text[96];
        std::snprintf(text, sizeof text, "No data received for %g s", n.stallSeconds);
        t->status = 0;
        t->body.clear();
        t->timedOut = true;
        t->error = text;
        n.CloseFile(false);
        t->done = true;
        Remove(*t);
    }
}

void HttpClient::Remove(HttpTransfer& transfer) {
    if (transfer.native && transfer.native->easy) curl_multi_remove_handle(impl->multi, transfer.native->easy);
    transfer.owner = nullptr;
    // keep the handle alive until the transfer itself goes: the caller may still hold it
    auto it = std::find_if(impl->active.begin(), impl->active.end(),
                           [&](const std::shared_ptr<HttpTransfer>& p) { return p.get() == &transfer; });
    if (it != impl->active.end()) {
        auto keep = *it;
        impl->active.erase(it);
        if (keep->native) {
            keep->native->transfer = keep.get();
            keep->native.reset();
        }
    }
}

std::size_t HttpClient::ActiveCount() const { return impl->active.size(); }

HttpClient& HttpClient::Current() {
    static HttpClient client(SharedOptions());
    return client;
}

void HttpClient::ConfigureCurrent(HttpClientOptions options) {
    SharedOptions() = options;
    // the shared client may be in use already (a reset, another scene in the process): its next transfers
    // take the new options
    Current().impl->options = std::move(options);
}

}  // namespace platform
