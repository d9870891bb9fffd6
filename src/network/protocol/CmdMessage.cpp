#include "network/protocol/CmdMessage.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace network {

namespace {

// Arguments are built from floats, which JSON holds as doubles: 1.1f would print as 1.100000023841858.
void ShortenFloats(nlohmann::ordered_json& value) {
    if (value.is_structured()) {
        for (auto& item : value) ShortenFloats(item);
        return;
    }
    if (!value.is_number_float()) return;
    const double d = value.get<double>();
    if (!std::isfinite(d)) return;
    const float f = static_cast<float>(d);
    if (static_cast<double>(f) != d) return;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, f);
    if (written.ec != std::errc()) return;
    double shortest = 0;
    if (std::from_chars(text, written.ptr, shortest).ec == std::errc()) value = shortest;
}

}  // namespace

std::string CmdMessage::ToText() const {
    nlohmann::ordered_json envelope;
    envelope["name"] = name;
    envelope["args"] = args;
    ShortenFloats(envelope["args"]);
    // user text may hold broken UTF-8 (chat lines): replace it rather than fail the command
    return envelope.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace network
