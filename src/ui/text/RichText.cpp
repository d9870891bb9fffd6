#include "ui/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ui {

std::u32string RichText::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int len;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1F; len = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0F; len = 3; }
        else if ((c >> 3) == 30) { cp = c & 0x07; len = 4; }
        else { out.push_back(0xFFFD); ++i; continue; }
        if (i + len > s.size()) { out.push_back(0xFFFD); break; }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok || cp > 0x10FFFF) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string RichText::EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) out.push_back(static_cast<char>(c));
        else if (c < 0x800) { out.push_back(static_cast<char>(0xC0 | (c >> 6))); out.push_back(static_cast<char>(0x80 | (c & 0x3F))); }
        else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool RichText::ParseColor(std::string_view v, Color& out) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (!v.empty() && v[0] == '#') {
        std::string_view h = v.substr(1);
        if (h.size() != 6 && h.size() != 8 && h.size() != 3) return false;
        for (char c : h)
            if (hex(c) < 0) return false;
        auto byte = [&](size_t i) { return static_cast<float>(hex(h[i]) * 16 + hex(h[i + 1])) / 255.0f; };
        if (h.size() == 3) {
            out = {hex(h[0]) / 15.0f, hex(h[1]) / 15.0f, hex(h[2]) / 15.0f, 1};
            return true;
        }
        out = {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
        return true;
    }
    struct Named {
        const char* name;
        Color c;
    };
    static const Named kNames[] = {
        {"black", {0, 0, 0, 1}},           {"white", {1, 1, 1, 1}},          {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},           {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},          {"orange", {1, 0.647f, 0, 1}},    {"purple", {0.5f, 0, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},   {"gray", {0.5f, 0.5f, 0.5f, 1}},  {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},         {"brown", {0.647f, 0.165f, 0.165f, 1}},
    };
    std::string lower(v);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& n : kNames)
        if (lower == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

namespace {

constexpr std::u32string_view kNoParseEnd = U"</noparse>";

// Where the no-parse span that starts at `from` ends (its closing tag, in any case), or npos.
size_t FindNoParseEnd(const std::u32string& text, size_t from) {
    for (size_t j = from; j + kNoParseEnd.size() <= text.size(); ++j) {
        bool match = true;
        for (size_t k = 0; k < kNoParseEnd.size() && match; ++k) {
            char32_t c = text[j + k];
            if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
            match = c == kNoParseEnd[k];
        }
        if (match) return j;
    }
    return std::u32string::npos;
}

struct TagState {
    int bold = 0, italic = 0, underline = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<LineAlign> aligns;
};

// Applies a tag; false when it is not one we know (then it is shown as text).
bool ApplyTag(std::string_view tag, TagState& st) {
    std::string t(tag);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    auto pop = [](auto& v) {
        if (!v.empty()) v.pop_back();
        return true;
    };
    if (t == "b") return ++st.bold, true;
    if (t == "/b") return st.bold = std::max(0, st.bold - 1), true;
    if (t == "i") return ++st.italic, true;
    if (t == "/i") return st.italic = std::max(0, st.italic - 1), true;
    if (t == "u") return ++st.underline, true;
    if (t == "/u") return st.underline = std::max(0, st.underline - 1), true;
    if (t == "/color") return pop(st.colors);
    if (t == "/size") return pop(st.sizes);
    if (t == "/align") return pop(st.aligns);
    auto eq = tag.find('=');
    if (eq == std::string_view::npos) return false;
    std::string name = t.substr(0, eq);
    std::string_view value = tag.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (name == "color") {
        Color c;
        if (!RichText::ParseColor(value, c)) return false;
        st.colors.push_back(c);
        return true;
    }
    if (name == "size") {
        std::string_view num = value;
        if (num.size() > 2 && num.substr(num.size() - 2) == "px") num.remove_suffix(2);
        float v = 0;
        auto res = std::from_chars(num.data(), num.data() + num.size(), v);
        if (res.ec != std::errc() || res.ptr != num.data() + num.size() || !(v > 0) || v > 512) return false;
        st.sizes.push_back(v);
        return true;
    }
    if (name == "align") {
        std::string a(value);
        std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return std::tolower(c); });
        LineAlign la = a == "center" ? LineAlign::Center : a == "right" ? LineAlign::Right
                       : (a == "left" || a == "justified" || a == "flush") ? LineAlign::Left : LineAlign::Inherit;
        if (la == LineAlign::Inherit) return false;
        st.aligns.push_back(la);
        return true;
    }
    return false;
}

}  // namespace

std::vector<RichSpan> RichText::Parse(std::string_view utf8, const RunStyle& base, bool enableTags) {
    std::vector<RichSpan> spans;
    std::u32string text = DecodeUtf8(utf8);
    TagState st;
    auto current = [&] {
        RunStyle s = base;
        s.bold = base.bold || st.bold > 0;
        s.italic = base.italic || st.italic > 0;
        s.underline = base.underline || st.underline > 0;
        if (!st.colors.empty()) s.color = st.colors.back();
        if (!st.sizes.empty()) s.size = st.sizes.back();
        return s;
    };
    auto currentAlign = [&] { return st.aligns.empty() ? LineAlign::Inherit : st.aligns.back(); };
    auto append = [&](std::u32string_view piece) {
        if (piece.empty()) return;
        RunStyle s = current();
        LineAlign a = currentAlign();
        if (!spans.empty() && spans.back().style == s && spans.back().align == a)
            spans.back().text += piece;
        else
            spans.push_back({std::u32string(piece), s, a});
    };
    size_t i = 0;
    while (i < text.size()) {
        if (enableTags && text[i] == U'<') {
            size_t close = text.find(U'>', i + 1);
            size_t nextOpen = text.find(U'<', i + 1);
            if (close != std::u32string::npos && (nextOpen == std::u32string::npos || nextOpen > close) && close - i <= 64) {
                std::string tag = EncodeUtf8(std::u32string_view(text).substr(i + 1, close - i - 1));
                std::string lower = tag;
                std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
                if (lower == "br" || lower == "br/" || lower == "br /") {
                    append(U"\n");
                    i = close + 1;
                    continue;
                }
                if (lower == "noparse") {
                    size_t end = FindNoParseEnd(text, close + 1);
                    size_t stop = end == std::u32string::npos ? text.size() : end;
                    append(std::u32string_view(text).substr(close + 1, stop - close - 1));
                    i = end == std::u32string::npos ? text.size() : end + kNoParseEnd.size();
                    continue;
                }
                if (ApplyTag(tag, st)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        size_t next = enableTags ? text.find(U'<', i + 1) : std::u32string::npos;
        if (next == std::u32string::npos) next = text.size();
        append(std::u32string_view(text).substr(i, next - i));
        i = next;
    }
    return spans;
}

std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') out += "<noparse><</noparse>";
        else out += c;
    }
    return out;
}

}  // namespace ui
