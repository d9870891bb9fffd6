#include "ui/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/RichMarkup.h"
#include "engine/Utf8.h"

namespace ui {

namespace {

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
        if (!engine::markup::ParseColor(value, c)) return false;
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
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        RunStyle s = current();
        LineAlign a = currentAlign();
        std::u32string text = engine::utf8::Decode(piece);
        if (!spans.empty() && spans.back().style == s && spans.back().align == a)
            spans.back().text += text;
        else
            spans.push_back({std::move(text), s, a});
    };
    if (!enableTags) {
        append(utf8);
        return spans;
    }
    for (const engine::markup::Token& token : engine::markup::Tokenize(utf8)) {
        if (token.kind == engine::markup::Token::Kind::Text) {
            append(token.text);
            continue;
        }
        const std::string lower = engine::markup::Lower(token.text);
        if (lower == "br" || lower == "br/" || lower == "br /") {
            append("\n");
            continue;
        }
        if (ApplyTag(token.text, st)) continue;
        // not a tag we know: shown as written
        append("<");
        append(token.text);
        append(">");
    }
    return spans;
}

std::string RichText::Escape(std::string_view text) { return engine::markup::Escape(text); }

}  // namespace ui
