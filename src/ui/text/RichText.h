#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/Types.h"

namespace ui {

enum class LineAlign : unsigned char { Inherit, Left, Center, Right };

struct RunStyle {
    bool bold = false, italic = false, underline = false;
    Color color{1, 1, 1, 1};
    float size = 14;
    bool operator==(const RunStyle&) const = default;
};

// A piece of text with one style; "\n" inside breaks the line.
struct RichSpan {
    std::u32string text;
    RunStyle style;
    LineAlign align = LineAlign::Inherit;
};

// Rich-text tags: <b> <i> <u> <color=#rrggbb|#rrggbbaa|name> <size=N> <align=left|center|right> (with their
// closing tags) and <br>. A tag it does not know, or a malformed one, stays in the text as written. Between
// <noparse> and </noparse> (or the end) nothing is a tag.
class RichText {
public:
    static std::vector<RichSpan> Parse(std::string_view utf8, const RunStyle& base, bool enableTags);
    // Text from a player or the server shown as written inside rich text: every "<" is put in a no-parse
    // span of its own, so no tag can start, whatever the text holds ("</noparse>" included).
    static std::string Escape(std::string_view text);
};

}  // namespace ui
