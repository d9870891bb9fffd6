#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

// Captures the engine's log for the life of the object.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines; }
    std::vector<std::string> Texts() const;
    bool Contains(const std::string& fragment) const;
    int Count(engine::LogLevel level) const;
    void Clear() { lines.clear(); }

private:
    std::vector<Line> lines;
    engine::Log::Sink previous;
};

}  // namespace testsupport
