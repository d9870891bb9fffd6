#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

// The markup of rich text that the text mesh and the interface's labels share: how text splits into plain runs
// and tags, colour values, and escaping. Each reader decides which tags it knows; an unknown tag shows as text.
namespace engine::markup {

struct Token {
    enum class Kind { Text, Tag };
    Kind kind = Kind::Text;
    std::string_view text;  // a tag's text without its brackets
};

// Splits text into plain runs and tags. A "<" opens a tag only when a ">" follows within 64 bytes with no "<"
// between; anything else is text. "<noparse>" (any case) makes everything up to "</noparse>" (or the end)
// plain text.
std::vector<Token> Tokenize(std::string_view text);

// A colour tag's value: "#rgb", "#rrggbb", "#rrggbbaa" or a name (any case), optionally in quotes.
bool ParseColor(std::string_view value, Color& out);

// The text with every "<" in a no-parse span of its own, so markup typed by a player (even "</noparse>") shows
// as written.
std::string Escape(std::string_view plain);

// The tag's text in lower case (tags are read case-insensitively).
std::string Lower(std::string_view tag);

}  // namespace engine::markup
