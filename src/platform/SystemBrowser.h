#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/Browser.h"

namespace platform {

// The desktop's browser through its opener program ("xdg-open"), started with the address as its one
// argument, never through a shell. Finished openers are reaped at the next open and when this goes.
class SystemBrowser final : public Browser {
public:
    explicit SystemBrowser(std::string program = "xdg-open") : program(std::move(program)) {}
    ~SystemBrowser() override;
    SystemBrowser(const SystemBrowser&) = delete;
    SystemBrowser& operator=(const SystemBrowser&) = delete;

    // Openers started and not yet reaped.
    std::size_t RunningCount();

protected:
    bool Launch(const std::string& url) override;

private:
    void Reap();
    std::string program;
    std::vector<pid_t> children;
};

}  // namespace platform
