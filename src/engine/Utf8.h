#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// One sequence read at a position of a text.
struct Decoded {
    char32_t codepoint = 0;  // U+FFFD when the sequence is malformed
    std::size_t length = 1;  // bytes read: the sequence, or the malformed part of it (at least one)
    bool valid = false;
};

// Reads the sequence at text[pos] (pos < size). Overlong forms, surrogates, values above U+10FFFF, stray
// continuation bytes and cut sequences are malformed: the bytes up to where the sequence went wrong count as
// one malformed part, as Unicode's "maximal subpart" rule has it.
Decoded DecodeOne(std::string_view text, std::size_t pos);
// The whole text; every malformed part becomes one U+FFFD.
std::u32string Decode(std::string_view text);
void Append(char32_t codepoint, std::string& out);
std::string Encode(std::u32string_view text);

}  // namespace engine::utf8
