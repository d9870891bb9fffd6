#pragma once
#include "uikit/ParseResult.h"

#include <cstdint>
#include <string_view>

namespace uikit {

class TimeZone;

// Reads the server's ISO 8601 instants: "yyyy-MM-dd", optionally "THH:mm[:ss[.fraction]]" (or a space
// instead of "T"), optionally "Z" or an offset "+HH:mm", "+HHmm", "+HH". A text without an offset is a
// wall-clock time of the given zone.
class IsoInstant {
public:
    // Microseconds since 1970-01-01 UTC.
    static ParseResult<std::int64_t> ParseUnixMicros(std::string_view text, const TimeZone& zone);
};

}  // namespace uikit
