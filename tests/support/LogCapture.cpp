#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
    previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { engine::Log::SetSink(std::move(previous)); }

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (auto& l : lines) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (auto& l : lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(engine::LogLevel level) const {
    int n = 0;
    for (auto& l : lines)
        if (l.level == level) ++n;
    return n;
}

}  // namespace testsupport
