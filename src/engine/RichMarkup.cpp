#include "engine/RichMarkup.h"

#include <cctype>

namespace engine::markup {

namespace {

constexpr std::string_view kNoParse = "noparse";
constexpr std::string_view kNoParseEnd = "</noparse>";
constexpr std::size_t kLongestTag = 64;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::size_t FindNoParseEnd(std::string_view text, std::size_t from) {
    for (std::size_t j = from; j + kNoParseEnd.size() <= text.size(); ++j)
        if (EqualsIgnoringCase(text.substr(j, kNoParseEnd.size()), kNoParseEnd)) return j;
    return std::string_view::npos;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color color;
};
// The text engine's own colour names first, then the common web names it lacks.
constexpr NamedColor kNamedColors[] = {
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.5f, 0, 1}},
    {"purple", {0.63f, 0.13f, 0.94f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
    {"lime", {0, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
};

}  // namespace

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    auto plain = [&](std::string_view piece) {
        if (piece.empty()) return;
        // adjacent plain pieces join, so readers see one run
        if (!tokens.empty() && tokens.back().kind == Token::Kind::Text &&
            tokens.back().text.data() + tokens.back().text.size() == piece.data())
            tokens.back().text = std::string_view(tokens.back().text.data(), tokens.back().text.size() + piece.size());
        else
            tokens.push_back({Token::Kind::Text, piece});
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t nextOpen = text.find('<', i + 1);
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                close - i <= kLongestTag) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                if (EqualsIgnoringCase(tag, kNoParse)) {
                    const std::size_t end = FindNoParseEnd(text, close + 1);
                    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
                    plain(text.substr(close + 1, stop - close - 1));
                    i = end == std::string_view::npos ? text.size() : end + kNoParseEnd.size();
                    continue;
                }
                tokens.push_back({Token::Kind::Tag, tag});
                i = close + 1;
                continue;
            }
        }
        std::size_t next = text.find('<', i + 1);
        if (next == std::string_view::npos) next = text.size();
        plain(text.substr(i, next - i));
        i = next;
    }
    return tokens;
}

bool ParseColor(std::string_view v, Color& out) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        std::string_view h = v.substr(1);
        if (h.size() != 3 && h.size() != 6 && h.size() != 8) return false;
        for (char c : h)
            if (HexDigit(c) < 0) return false;
        auto byte = [&](std::size_t i) { return static_cast<float>(HexDigit(h[i]) * 16 + HexDigit(h[i + 1])) / 255.0f; };
        if (h.size() == 3)
            out = {HexDigit(h[0]) / 15.0f, HexDigit(h[1]) / 15.0f, HexDigit(h[2]) / 15.0f, 1};
        else
            out = {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
        return true;
    }
    for (const NamedColor& n : kNamedColors)
        if (EqualsIgnoringCase(v, n.name)) {
            out = n.color;
            return true;
        }
    return false;
}

std::string Escape(std::string_view plain) {
    // a lone "<" inside a no-parse span cannot close it, so no markup in the text survives
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}

std::string Lower(std::string_view tag) {
    std::string out(tag);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace engine::markup
