#pragma once
#include <cstddef>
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

    // Outside text (a server's reply, an id off the wire) made safe for one log line: printable ASCII as it is,
    // every other byte as \xNN, at most maxBytes of the text (then "...").
    static std::string Excerpt(std::string_view text, std::size_t maxBytes = 80);

    // Returns the previous sink so a scoped capture can put it back.
    static Sink SetSink(Sink sink);
    static const char* LevelName(LogLevel level);
};

}  // namespace engine
