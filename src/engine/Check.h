#pragma once

namespace engine {

// Logs the broken invariant at error level and stops the program.
[[noreturn]] void FailCheck(const char* condition, const char* message, const char* file, int line);

}  // namespace engine

// Stops the program when the code's own invariant does not hold: going on would corrupt state or loop. Never for
// bad input (network bytes, server JSON, files, resource paths): those are checked and logged where they enter.
#define TDR_CHECK(condition, message)                                                   \
    do {                                                                                \
        if (!(condition)) ::engine::FailCheck(#condition, (message), __FILE__, __LINE__); \
    } while (false)
