#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The system browser, opened on web pages: the site's fixed pages, event pages and payment links named by
// the server. Only http and https addresses are opened; anything else is refused with a warning in the log,
// which names the reason and never the address (a payment link may carry a secret).
class Browser {
public:
    virtual ~Browser() = default;

    // True when the address was handed to the browser.
    bool Open(std::string_view url);

    // Why an address is not opened, or nothing for a plain web address.
    static std::optional<std::string> RefusalReason(std::string_view url);

    // The browser of the running client: the one the app set, or one that only records for the run.
    static Browser& Current();
    static void SetCurrent(Browser* browser);
    // Back to no browser set, with an empty recording one.
    static void ResetCurrent();

protected:
    // Opens an address that passed the checks.
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace platform
