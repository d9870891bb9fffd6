#pragma once
// What every hub path of the world reads from a request and answers with.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "devserver/World.h"

namespace devserver::hubforms {

inline World::ApiAnswer Ok(nlohmann::json message) { return {200, {{"tag", "ok"}, {"message", std::move(message)}}, {}}; }
inline World::ApiAnswer Refuse(int status, const std::string& message) {
    return {status, {{"tag", "error"}, {"message", message}}, {}};
}

// A text field of a form or query; empty when absent.
inline std::string Field(const nlohmann::json& form, const char* key) {
    return form.is_object() && form.contains(key) && form[key].is_string() ? form[key].get<std::string>() : "";
}

// A whole decimal number and nothing else; none otherwise.
inline std::optional<std::int64_t> WholeNumber(const std::string& text) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace devserver::hubforms
