#include "platform/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace platform {

SystemBrowser::~SystemBrowser() { Reap(); }

std::size_t SystemBrowser::RunningCount() {
    Reap();
    return children.size();
}

void SystemBrowser::Reap() {
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;  // ended, or no longer ours to wait for
    });
}

bool SystemBrowser::Launch(const std::string& url) {
    Reap();
    std::string program0 = program, address = url;
    char* argv[] = {program0.data(), address.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        engine::Log::Warning("[Browser] Could not start " + program + ": " + std::strerror(rc));
        return false;
    }
    children.push_back(pid);
    return true;
}

}  // namespace platform
