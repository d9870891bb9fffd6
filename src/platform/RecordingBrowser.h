#pragma once
#include <string>
#include <vector>

#include "platform/Browser.h"

namespace platform {

// Keeps the addresses it was asked to open instead of opening them: the test double, and the browser of a
// run that set none.
class RecordingBrowser final : public Browser {
public:
    std::vector<std::string> opened;

protected:
    bool Launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace platform
