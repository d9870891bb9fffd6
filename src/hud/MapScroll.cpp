#include "hud/MapScroll.h"

namespace hud {

namespace {

constexpr int kLetters = 26;

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string MapScroll::FormatRowCode(int row) {
    return {static_cast<char>('A' + row / kLetters), static_cast<char>('A' + row % kLetters)};
}

int MapScroll::ParseRowCode(std::string_view code) {
    // two characters, not two bytes: a byte beyond ASCII belongs to a longer character
    if (code.size() != 2) return -1;
    const auto first = static_cast<unsigned char>(code[0]);
    const auto second = static_cast<unsigned char>(code[1]);
    if (first >= 0x80 || second >= 0x80) return -1;
    // characters other than letters count as they are
    return (UpperAscii(code[0]) - 'A') * kLetters + (UpperAscii(code[1]) - 'A');
}

}  // namespace hud
