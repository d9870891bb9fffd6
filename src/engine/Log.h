#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Exception: a failure caught where an asynchronous step or a bridge call threw, logged with what it said.
enum class LogLevel { Info, Warning, Error, Exception };

// The engine's log. Lines go to stderr unless a sink is installed (tests capture with LogCapture).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Exception(const std::exception& e);
    static void Write(LogLevel level, std::string_view message);

    // Returns the previous sink so a scoped capture can put it back.
    static Sink SetSink(Sink sink);
    static const char* LevelName(LogLevel level);
};

}  // namespace engine
