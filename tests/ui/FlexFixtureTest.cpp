// Flex layout against a browser: every tree of tests/ui/fixtures/flex_layout.json (written by
// tools/layoutfixtures/generate.py from headless Chromium with the toolkit's defaults) is laid out through the
// public API and each border-box rectangle compared at 0.5 px. A failing case prints its name, the first wrong
// node (its path of child indices from the case's top node) and both rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ui/Element.h"
#include "ui/Panel.h"

namespace ui {
namespace {

using nlohmann::json;

constexpr float kTolerance = 0.5f;

Length LengthOf(const json& v) {
    if (v.is_number()) return Length::Px(v.get<float>());
    const std::string s = v.get<std::string>();
    if (s == "auto") return Length::Auto();
    if (!s.empty() && s.back() == '%') return Pct(std::stof(s.substr(0, s.size() - 1)));
    throw std::runtime_error("bad length " + s);
}

template <typename E>
E EnumOf(const json& v, const std::map<std::string, E>& names) {
    auto it = names.find(v.get<std::string>());
    if (it == names.end()) throw std::runtime_error("bad keyword " + v.get<std::string>());
    return it->second;
}

const std::map<std::string, Align>& AlignNames() {
    static const std::map<std::string, Align> m = {
        {"auto", Align::Auto},          {"flex-start", Align::FlexStart},
        {"center", Align::Center},      {"flex-end", Align::FlexEnd},
        {"stretch", Align::Stretch},    {"space-between", Align::SpaceBetween},
        {"space-around", Align::SpaceAround}, {"space-evenly", Align::SpaceEvenly}};
    return m;
}

using Setter = std::function<void(InlineStyle&, const json&)>;

// CSS property names as the generator writes them, onto the toolkit's inline style.
const std::map<std::string, Setter>& Setters() {
    using S = InlineStyle;
    auto len = [](void (S::*set)(std::optional<Length>)) {
        return [set](S& s, const json& v) { (s.*set)(LengthOf(v)); };
    };
    auto num = [](void (S::*set)(std::optional<float>)) {
        return [set](S& s, const json& v) { (s.*set)(v.get<float>()); };
    };
    static const std::map<std::string, Setter> m = {
        {"display", [](S& s, const json& v) {
             s.SetDisplay(EnumOf<DisplayStyle>(v, {{"flex", DisplayStyle::Flex}, {"none", DisplayStyle::None}}));
         }},
        {"position", [](S& s, const json& v) {
             s.SetPosition(EnumOf<Position>(v, {{"relative", Position::Relative}, {"absolute", Position::Absolute}}));
         }},
        {"left", len(&S::SetLeft)}, {"top", len(&S::SetTop)}, {"right", len(&S::SetRight)},
        {"bottom", len(&S::SetBottom)}, {"width", len(&S::SetWidth)}, {"height", len(&S::SetHeight)},
        {"min-width", len(&S::SetMinWidth)}, {"min-height", len(&S::SetMinHeight)},
        {"max-width", len(&S::SetMaxWidth)}, {"max-height", len(&S::SetMaxHeight)},
        {"flex-direction", [](S& s, const json& v) {
             s.SetFlexDirection(EnumOf<FlexDirection>(v, {{"row", FlexDirection::Row},
                                                          {"row-reverse", FlexDirection::RowReverse},
                                                          {"column", FlexDirection::Column},
                                                          {"column-reverse", FlexDirection::ColumnReverse}}));
         }},
        {"flex-wrap", [](S& s, const json& v) {
             s.SetFlexWrap(EnumOf<Wrap>(v, {{"nowrap", Wrap::NoWrap}, {"wrap", Wrap::Wrap}, {"wrap-reverse", Wrap::WrapReverse}}));
         }},
        {"flex-grow", num(&S::SetFlexGrow)}, {"flex-shrink", num(&S::SetFlexShrink)},
        {"flex-basis", len(&S::SetFlexBasis)},
        {"justify-content", [](S& s, const json& v) {
             s.SetJustifyContent(EnumOf<Justify>(v, {{"flex-start", Justify::FlexStart},
                                                     {"center", Justify::Center},
                                                     {"flex-end", Justify::FlexEnd},
                                                     {"space-between", Justify::SpaceBetween},
                                                     {"space-around", Justify::SpaceAround},
                                                     {"space-evenly", Justify::SpaceEvenly}}));
         }},
        {"align-items", [](S& s, const json& v) { s.SetAlignItems(EnumOf(v, AlignNames())); }},
        {"align-self", [](S& s, const json& v) { s.SetAlignSelf(EnumOf(v, AlignNames())); }},
        {"align-content", [](S& s, const json& v) { s.SetAlignContent(EnumOf(v, AlignNames())); }},
        {"margin-left", len(&S::SetMarginLeft)}, {"margin-top", len(&S::SetMarginTop)},
        {"margin-right", len(&S::SetMarginRight)}, {"margin-bottom", len(&S::SetMarginBottom)},
        {"padding-left", len(&S::SetPaddingLeft)}, {"padding-top", len(&S::SetPaddingTop)},
        {"padding-right", len(&S::SetPaddingRight)}, {"padding-bottom", len(&S::SetPaddingBottom)},
        {"border-left-width", num(&S::SetBorderLeftWidth)}, {"border-top-width", num(&S::SetBorderTopWidth)},
        {"border-right-width", num(&S::SetBorderRightWidth)}, {"border-bottom-width", num(&S::SetBorderBottomWidth)},
    };
    return m;
}

Element::Ptr Build(const json& node) {
    auto e = std::make_shared<Element>();
    const json style = node.value("style", json::object());
    for (const auto& [key, value] : style.items()) {
        auto it = Setters().find(key);
        if (it == Setters().end()) throw std::runtime_error("unknown property " + key);
        it->second(e->Style(), value);
    }
    if (node.contains("children"))
        for (const auto& c : node.at("children")) e->Add(Build(c));
    return e;
}

struct Laid {
    std::string path;
    Rect rect;
};

void Collect(Element& e, const std::string& path, std::vector<Laid>& out) {
    out.push_back({path, e.Layout()});
    int i = 0;
    for (const auto& c : e.HierarchyChildren()) Collect(*c, path + "/" + std::to_string(i++), out);
}

std::string Show(const Rect& r) {
    std::ostringstream o;
    o << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
    return o.str();
}

const json& Fixtures() {
    static const json doc = [] {
        std::ifstream in(TDR_SOURCE_DIR "/tests/ui/fixtures/flex_layout.json");
        return json::parse(in);
    }();
    return doc;
}

TEST(FlexFixtures, EveryRectangleAgreesWithTheBrowser) {
    const json& cases = Fixtures().at("cases");
    ASSERT_GT(cases.size(), 0u);
    int failed = 0;
    for (const json& c : cases) {
        Panel panel;
        panel.SetSize(c.at("panel")[0].get<float>(), c.at("panel")[1].get<float>());
        auto top = Build(c.at("tree"));
        panel.Root().Add(top);
        panel.Update();
        std::vector<Laid> got;
        Collect(*top, "top", got);
        const json& want = c.at("rects");
        // TDR_FLEX_CASE=<name> prints every rectangle of that case, to study a difference.
        if (const char* only = std::getenv("TDR_FLEX_CASE"); only && c.at("name") == only)
            for (size_t i = 0; i < got.size(); ++i)
                std::printf("%-16s got %-40s want %s\n", got[i].path.c_str(), Show(got[i].rect).c_str(), want[i].dump().c_str());
        ASSERT_EQ(got.size(), want.size()) << c.at("name");
        for (size_t i = 0; i < got.size(); ++i) {
            if (want[i].is_null()) continue;  // inside a display: none subtree: not laid out
            Rect w{want[i][0].get<float>(), want[i][1].get<float>(), want[i][2].get<float>(), want[i][3].get<float>()};
            const Rect& g = got[i].rect;
            if (std::fabs(g.x - w.x) > kTolerance || std::fabs(g.y - w.y) > kTolerance ||
                std::fabs(g.width - w.width) > kTolerance || std::fabs(g.height - w.height) > kTolerance) {
                ADD_FAILURE() << c.at("name").get<std::string>() << ": node " << got[i].path << " is " << Show(g)
                              << ", the browser has " << Show(w);
                ++failed;
                break;
            }
        }
    }
    EXPECT_EQ(failed, 0) << "of " << cases.size() << " cases";
}

}  // namespace
}  // namespace ui
