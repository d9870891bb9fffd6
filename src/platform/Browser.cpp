#include "platform/Browser.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "platform/RecordingBrowser.h"

namespace platform {

namespace {

// Longer than any page or payment link the client opens; bounds what server text can hand over.
constexpr std::size_t kMaxAddress = 8192;

Browser* current = nullptr;

RecordingBrowser& Fallback() {
    static RecordingBrowser browser;
    return browser;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::optional<std::string> Browser::RefusalReason(std::string_view url) {
    if (url.empty()) return "the address is empty";
    if (url.size() > kMaxAddress) return "the address is too long";
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return "the address holds spaces or control characters";
    std::size_t schemeEnd = 0;
    if (StartsWithNoCase(url, "https://")) schemeEnd = 8;
    else if (StartsWithNoCase(url, "http://")) schemeEnd = 7;
    else return "only http and https addresses are opened";
    std::string_view rest = url.substr(schemeEnd);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    if (host.empty() || host.front() == ':') return "the address names no host";
    return std::nullopt;
}

bool Browser::Open(std::string_view url) {
    if (auto reason = RefusalReason(url)) {
        engine::Log::Warning("[Browser] Not opened: " + *reason);
        return false;
    }
    return Launch(std::string(url));
}

Browser& Browser::Current() { return current ? *current : Fallback(); }

void Browser::SetCurrent(Browser* browser) { current = browser; }

void Browser::ResetCurrent() {
    current = nullptr;
    Fallback().opened.clear();
}

}  // namespace platform
