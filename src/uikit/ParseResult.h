#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Check.h"

namespace uikit {

// The value of a parse of untrusted text, or the parser's message. Callers must look before use:
// a failed parse is an ordinary outcome, never an exception.
template <typename T>
class [[nodiscard]] ParseResult {
public:
    static ParseResult Success(T value) {
        ParseResult r;
        r.value = std::move(value);
        return r;
    }
    static ParseResult Failure(std::string message) {
        ParseResult r;
        r.error = std::move(message);
        return r;
    }

    bool HasValue() const { return value.has_value(); }
    explicit operator bool() const { return HasValue(); }
    const T& Value() const {
        TDR_CHECK(value.has_value(), "a failed parse result was read as a value");
        return *value;
    }
    T ValueOr(T fallback) const { return value ? *value : std::move(fallback); }
    const std::string& Error() const { return error; }

private:
    ParseResult() = default;
    std::optional<T> value;
    std::string error;
};

}  // namespace uikit
